#pragma once

#include <vector>

#include "finding.h"

class TDtm_Destino;

// What one check looks at: the kinds, and whether the warnings too or the
// errors alone (as the export runs it before it writes anything).
struct CheckScope {
    bool destinations = true;
    bool extras = true;
    bool warnings = true;
};

struct CheckReport {
    std::vector<Finding> findings; // in ListedBefore order
    // The numbers of each kind that the check looked at.
    int destinations = 0;
    int extras = 0;

    int Errors() const noexcept;
    int Warnings() const noexcept;
};

// Checks a project before it goes to the bus: every destination and extra
// on `positions`, every rotating slot of each, as the export would write
// them. One walk over the destination table, each content stream read
// once; the export's own limits and the typing's fit rules decide.
CheckReport CheckProject(const TDtm_Destino& dados, const std::vector<PanelPosition>& positions,
                         const CheckScope& scope = {});
