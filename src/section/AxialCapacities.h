#pragma once

// The axial capacities of a nonlinear section from its component areas: the
// rule the moment-curvature engine and the section editor share, each with
// its own areas (compression positive, tension negative).
struct TCapacityParts {
    int isection = 0; // TNonlinearSectionKind
    int isteel = 0;   // embedded steel of kind 3
    bool hasCasing = false;
    double fcconc = 0, fyreinf = 0, fycasing = 0, fysteel = 0, fustrand = 0, initforce = 0;
    // The concrete that carries 0.85 f'c: of kinds 1 to 3 the concrete, of
    // kinds 4 to 6 the section less its strands.
    double concreteArea = 0;
    double reinfArea = 0, casingArea = 0, steelArea = 0, strandArea = 0;
};

double CompressionCapacity(const TCapacityParts& p);
double TensionCapacity(const TCapacityParts& p);
