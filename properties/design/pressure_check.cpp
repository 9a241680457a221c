#include "pressure_check.h"

#include "properties/numbers/checked_number.h"

namespace ferrolin {
namespace {

using N = CheckedNumber;

// The thin-wall formulas of B31.3 end where t reaches D/6, or P/SE passes 0.385; those of
// EN 13480-3 where the outside diameter passes 1.7 times the inside one.
constexpr N kB31_3PressureRatioLimit{0.385L};
constexpr N kEN13480DiameterRatioLimit{1.7L};

// The stress the code lets the wall carry: S × E × W for B31.3, S × z for EN 13480-3,
// S × F × E × T for Barlow, each product left to right.
N DesignStress(const DesignCase& c) {
    const N S = Stored(c.stress);
    switch (c.code) {
        case DesignCode::B31_3:
            return S * Stored(c.qualityFactor) * Stored(c.weldFactor);
        case DesignCode::EN13480:
            return S * Stored(c.jointCoefficient);
        case DesignCode::Barlow:
            return S * Stored(c.designFactor) * Stored(c.jointFactor) * Stored(c.temperatureFactor);
    }
    return S;
}

struct Formula {
    N thickness;  // t, the pressure design thickness
    bool beyond;  // the design pressure lies beyond the formula for D
};

Formula DesignThickness(const DesignCase& c, N P, N D) {
    const N stress = DesignStress(c);
    switch (c.code) {
        case DesignCode::B31_3: {
            const N t = (P * D) / (2 * (stress + (P * Stored(c.yCoefficient))));
            const N SE = Stored(c.stress) * Stored(c.qualityFactor);
            return {t, t * 6 >= D || P / SE > kB31_3PressureRatioLimit};
        }
        case DesignCode::EN13480: {
            const N t = (P * D) / ((2 * stress) + P);
            const N Di = D - (2 * t);
            return {t, Di <= 0 || D / Di > kEN13480DiameterRatioLimit};
        }
        case DesignCode::Barlow:
            return {(P * D) / (2 * stress), false};
    }
    return {N(), false};
}

// The most the wall left for pressure, ta, allows; none beyond the formula.
std::optional<N> MostAllowed(const DesignCase& c, N D, N ta) {
    if (ta <= 0) {
        return N(0);
    }
    const N stress = DesignStress(c);
    switch (c.code) {
        case DesignCode::B31_3:
            if (ta * 6 >= D) {
                return std::nullopt;
            }
            return ((2 * stress) * ta) / (D - ((2 * Stored(c.yCoefficient)) * ta));
        case DesignCode::EN13480: {
            const N Di = D - (2 * ta);
            if (Di <= 0 || D / Di > kEN13480DiameterRatioLimit) {
                return std::nullopt;
            }
            return ((2 * stress) * ta) / (D - ta);
        }
        case DesignCode::Barlow:
            return ((2 * stress) * ta) / D;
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

}  // namespace ferrolin
