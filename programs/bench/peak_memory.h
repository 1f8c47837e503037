// The most memory the process has held resident at any moment so far.
#pragma once

// Peak resident set size in mebibytes, as the kernel counts it; negative when it does not tell.
double PeakResidentMebibytes();
