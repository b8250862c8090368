// Reads any bytes as an OBJ file; the part after a line "#MTL" (when there
// is one) is its material library. Every mesh built must hold valid node
// indices.
#include "Fuzz_Tools.hxx"

#include <BRep_Tool.hxx>
#include <RWObj_TriangulationReader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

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
  for (TopExp_Explorer anExp(aReader->ResultShape(), TopAbs_FACE); anExp.More(); anExp.Next())
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
    if (aTris.IsNull())
      Fuzz_Tools::Fail("face without triangulation");
    for (Standard_Integer i = 1; i <= aTris->NbTriangles(); ++i)
    {
      Standard_Integer aN[3];
      aTris->Triangle(i).Get(aN[0], aN[1], aN[2]);
      for (const Standard_Integer aNode : aN)
      {
        if (aNode < 1 || aNode > aTris->NbNodes())
          Fuzz_Tools::Fail("node index");
      }
    }
  }
  return 0;
}
