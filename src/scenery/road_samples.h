#pragma once
// The terrain under a road chain as samples along it: where the mesh under
// each shape segment's footprint changes slope, each as its position along
// the chain in shape segments, its height and its horizontal distance from
// the chain's start.
#include <vector>

struct REN_ytest_buckets;

// Floats per sample: t, height, distance, then three the road step does
// not read.
inline constexpr int road_sample_size = 6;

// Appends the samples under the quad of every shape segment (x, y, z per
// point) of half widths half_left and half_right; a segment of no length
// gives none. Each segment's samples keep their t within the segment.
void road_collect_samples(const std::vector<float>& pts, float half_left, float half_right,
                          const REN_ytest_buckets& buckets, std::vector<float>& samples);

// Orders samples by t and, for equal t, highest first.
void sort_6_tuples(std::vector<float>& samples);

// Keeps only the first sample of each distinct t of sorted samples.
void road_first_of_each_t(std::vector<float>& samples);
