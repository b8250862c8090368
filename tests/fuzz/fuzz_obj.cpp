// Reads any bytes as an OBJ file; the part after a line "#MTL" (when there
// is one) is its material library. Every mesh built must hold valid node
// indices.
#include "Fuzz_MeshCheck.hxx"

#include <RWObj_TriangulationReader.hxx>

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  static const std::string THE_FOLDER = [] {
    char aTemplate[] = "/tmp/fuzz_objXXXXXX";
    return std::string(::mkdtemp(aTemplate));
  }();
  std::string anObj(reinterpret_cast<const char*>(theData), theSize);
  std::string aMtl;
  const size_t aSplit = anObj.find("\n#MTL\n");
  if (aSplit != std::string::npos)
  {
    aMtl = anObj.substr(aSplit + 6);
    anObj = "mtllib m.mtl\n" + anObj.substr(0, aSplit);
  }
  std::ofstream(THE_FOLDER + "/f.obj", std::ios::binary) << anObj;
  std::ofstream(THE_FOLDER + "/m.mtl", std::ios::binary) << aMtl;

  quorvane::handle<RWObj_TriangulationReader> aReader = new RWObj_TriangulationReader();
  aReader->SetMemoryLimit(Standard_Size(256) * 1024 * 1024);
  aReader->Read((THE_FOLDER + "/f.obj").c_str());
  Fuzz_Tools::CheckTriangulations(aReader->ResultShape());
  return 0;
}
