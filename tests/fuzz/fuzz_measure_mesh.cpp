// Two small triangulations made from any bytes, measured in every way: a
// result reported as done is finite, and the distance between the meshes
// agrees with CGAL's over all triangle pairs; no crash or hang.
#include "Fuzz_MeasureMesh.hxx"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_MeasureMesh::Run(theData, theSize);
  return 0;
}
