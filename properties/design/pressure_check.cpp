#include "pressure_check.h"

#include "properties/numbers/checked_number.h"

namespace ferrolin {
namespace {

using N = CheckedNumber;

// The thin-wall formulas of B31.3 end where t reaches D/6, or P/SE passes 0.385; those of
// EN 13480-3 where the outside diameter passes 1.7 times the inside one.
constexpr N kB31_3PressureRatioLimit{0.385L};
constexpr N kEN13480DiameterRatioLimit{1.7L};

struct Formula {
    N thickness;  // t, the pressure design thickness
    bool beyond;  // the design pressure lies beyond the formula for D
};

Formula DesignThickness(const DesignCase& c, N P, N D) {
    const N S = Stored(c.stress);
    switch (c.code) {
        case DesignCode::B31_3: {
            const N E = Stored(c.qualityFactor);
            const N SEW = S * E * Stored(c.weldFactor);
            const N t = (P * D) / (2 * (SEW + (P * Stored(c.yCoefficient))));
            const bool beyond = t * 6 >= D || P / (S * E) > kB31_3PressureRatioLimit;
            return {t, beyond};
        }
        case DesignCode::EN13480: {
            const N t = (P * D) / ((2 * (S * Stored(c.jointCoefficient))) + P);
            const N Di = D - (2 * t);
            const bool beyond = Di <= 0 || D / Di > kEN13480DiameterRatioLimit;
            return {t, beyond};
        }
        case DesignCode::Barlow: {
            const N SFET =
                S * Stored(c.designFactor) * Stored(c.jointFactor) * Stored(c.temperatureFactor);
            return {(P * D) / (2 * SFET), false};
        }
    }
    return {N(), false};
}

// The most the wall left for pressure, ta, allows; none beyond the formula.
std::optional<N> MostAllowed(const DesignCase& c, N D, N ta) {
    if (ta <= 0) {
        return N(0);
    }
    const N S = Stored(c.stress);
    switch (c.code) {
        case DesignCode::B31_3: {
            if (ta * 6 >= D) {
                return std::nullopt;
            }
            const N SEW = S * Stored(c.qualityFactor) * Stored(c.weldFactor);
            return ((2 * SEW) * ta) / (D - ((2 * Stored(c.yCoefficient)) * ta));
        }
        case DesignCode::EN13480: {
            const N Di = D - (2 * ta);
            if (Di <= 0 || D / Di > kEN13480DiameterRatioLimit) {
                return std::nullopt;
            }
            return ((2 * (S * Stored(c.jointCoefficient))) * ta) / (D - ta);
        }
        case DesignCode::Barlow: {
            const N SFET =
                S * Stored(c.designFactor) * Stored(c.jointFactor) * Stored(c.temperatureFactor);
            return ((2 * SFET) * ta) / D;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view HoldsWord(Holds holds) {
    switch (holds) {
        case Holds::Yes:
            return "yes";
        case Holds::No:
            return "no";
        case Holds::Beyond:
            return "beyond";
    }
    return {};
}

PressureCheck CheckPressure(const DesignCase& design, float outside, float wall) {
    const N D = Stored(outside);
    const N T = Stored(wall);
    const N P = Stored(design.pressure);
    const N c = Stored(design.allowance);

    PressureCheck check;
    const N k = 1 - (Stored(design.tolerance) / 100);
    const N Tm = T * k;
    check.minWall = Single(Tm);
    const N ta = Tm - c;  // the wall left for pressure

    const Formula formula = DesignThickness(design, P, D);
    check.requiredWall = Single((formula.thickness + c) / k);

    if (const std::optional<N> mawp = MostAllowed(design, D, ta)) {
        check.mawp = Single(*mawp);
        if (*check.mawp != 0) {
            check.utilisation = Single((P / Stored(*check.mawp)) * 100);
        }
    }
    check.holds = formula.beyond               ? Holds::Beyond
                  : check.requiredWall <= wall ? Holds::Yes
                                               : Holds::No;
    return check;
}

std::optional<std::size_t> LightestThatHolds(std::span<const float> walls,
                                             std::span<const Holds> holds) {
    std::optional<std::size_t> lightest;
    for (std::size_t i = 0; i < walls.size() && i < holds.size(); ++i) {
        if (holds[i] == Holds::Yes && (!lightest || walls[i] < walls[*lightest])) {
            lightest = i;
        }
    }
    return lightest;
}

}  // namespace ferrolin
