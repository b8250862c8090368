// Reads any bytes as a VRML scene and builds its shape; every mesh built
// must hold valid node indices.
#include "Fuzz_Tools.hxx"

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <VrmlData_Scene.hxx>

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  std::istringstream aStream(std::string(reinterpret_cast<const char*>(theData), theSize));
  VrmlData_Scene aScene;
  aScene.SetVrmlDir(TCollection_ExtendedString("/nonexistent"));
  aScene << aStream;
  TopoDS_Shape aShape;
  VrmlData_DataMapOfShapeAppearance anAppearances;
  aScene.GetShape(aShape, anAppearances);
  for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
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
