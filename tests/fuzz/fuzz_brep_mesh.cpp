// Any bytes read as a B-Rep text file and meshed: a sound triangulation or a
// failure per face, no crash, hang or NaN.
#include "Fuzz_BRepMesh.hxx"
#include "Fuzz_Tools.hxx"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  try
  {
    Fuzz_BRepMesh::Run(theData, theSize);
  }
  catch (const std::logic_error& theError)
  {
    Fuzz_Tools::Fail(theError.what());
  }
  return 0;
}
