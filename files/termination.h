// A program that ends gently: a logout or a `kill` asks it to end instead of ending it, as
// the saves' own signal handler lets it.
#pragma once

namespace ferrolin {

// From now on, the first SIGTERM or SIGHUP writes one byte to `notify` and returns, so that
// the program can end as a close ends it, its own saves made; a second one, and SIGINT, end
// the program as they do without this (a save's temporary file removed first). A signal
// ignored or handled otherwise at the call stays so. Call once, with a descriptor that does
// not block.
void EndGentlyOnTermination(int notify);

}  // namespace ferrolin
