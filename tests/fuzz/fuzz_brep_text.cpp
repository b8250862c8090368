// Reads any bytes as a B-Rep text file; what reads must write and read again.
#include "Fuzz_Tools.hxx"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  TopoDS_Shape aShape;
  if (!BRepTools::Read(aShape, reinterpret_cast<const char*>(theData), theSize))
    return 0;
  std::stringstream aStream;
  if (!BRepTools::Write(aShape, aStream))
    Fuzz_Tools::Fail("written");
  TopoDS_Shape aCopy;
  if (!BRepTools::Read(aCopy, aStream, BRep_Builder()) || aCopy.IsNull() != aShape.IsNull())
    Fuzz_Tools::Fail("read back");
  return 0;
}
