#ifndef Fuzz_MeshReader_HeaderFile
#define Fuzz_MeshReader_HeaderFile

#include "Fuzz_Tools.hxx"

#include <BRep_Tool.hxx>
#include <MeshData_Data.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace Fuzz_MeshReader
{
  //! Gives the fuzz target the reader's protected reading step and roots.
  template <class TheReader>
  class Probe : public TheReader
  {
  public:
    bool Read(const std::string& thePath) { return this->performMesh(thePath.c_str(), nullptr, false); }
    const NCollection_Sequence<TopoDS_Shape>& Roots() const { return this->myRootShapes; }
  };

  //! Writes the bytes to a file of this process (the readers take paths),
  //! reads it, and checks that every element names a node of its mesh.
  template <class TheReader>
  int ReadBytes(const std::uint8_t* theData, const std::size_t theSize, const char* theExtension)
  {
    Fuzz_Tools::SilenceMessages();
    static const std::string THE_PATH =
      "/tmp/fuzz_mesh_" + std::to_string(long(::getpid())) + "." + theExtension;
    FILE* aFile = std::fopen(THE_PATH.c_str(), "wb");
    if (aFile == nullptr)
      return 0;
    std::fwrite(theData, 1, theSize, aFile);
    std::fclose(aFile);

    quorvane::handle<Probe<TheReader>> aReader = new Probe<TheReader>();
    aReader->Read(THE_PATH);
    for (const TopoDS_Shape& aShape : aReader->Roots())
    {
      for (TopExp_Explorer anExp(aShape, TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        const quorvane::handle<MeshData_Data> aMesh =
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
        if (aMesh.IsNull())
          Fuzz_Tools::Fail("a face without mesh container");
        const int aNbNodes = aMesh->myPositions.Length();
        for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
          if (!std::isfinite(aPos.x()) || !std::isfinite(aPos.y()) || !std::isfinite(aPos.z()))
            Fuzz_Tools::Fail("a node that is not finite");
        for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
          for (int aCorner = 0; aCorner < (anElem[3] == -1 ? 3 : 4); ++aCorner)
            if (anElem[aCorner] < 0 || anElem[aCorner] >= aNbNodes)
              Fuzz_Tools::Fail("an element names a missing node");
      }
    }
    return 0;
  }
}

#endif
