#pragma once

// The layout words' benchmarks: a table of number formats and spanning
// total rows beside the same table without them, and grids and spread rows
// beside the joins of the same pictures.
void RegisterLayoutBenchmarks();
