// Reads any bytes as a VRML scene and builds its shape; every mesh built
// must hold valid node indices.
#include "Fuzz_MeshCheck.hxx"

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
  Fuzz_Tools::CheckTriangulations(aShape);
  return 0;
}
