#pragma once
// The physics behind the span-efficiency table: a vortex-lattice solution
// of a flat trapezoidal wing. Used by the table generator and its check.

// Span efficiency e = CL^2 / (pi AR CDi) of a wing of the given aspect
// ratio, washout (deg, linear from 0 at the root to the tip), quarter-chord
// sweep (deg) and taper ratio, from `strips` horseshoe vortices per half
// wing. The result converges as 1 / strips from above.
double span_eff_lattice(double aspect, double washout_deg, double sweep_deg, double taper, int strips);

// The table value: two lattices (48 and 96 strips) extrapolated to
// infinitely many strips, held to 0.505 to 1.0.
double span_eff_converged(double aspect, double washout_deg, double sweep_deg, double taper);
