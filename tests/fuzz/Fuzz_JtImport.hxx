// Body of the JT import fuzz target, shared with the ordinary suite that
// replays its corpus (tests/ImportExport/jt).
#ifndef Fuzz_JtImport_HeaderFile
#define Fuzz_JtImport_HeaderFile

#include "Fuzz_Tools.hxx"

#include <ZelDocument.h>
#include <jt/JtReader.h>

#include <BRep_Tool.hxx>
#include <MeshData_Data.h>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace Fuzz_JtImport
{
  //! Inputs beyond this size are left alone.
  const std::size_t THE_MAX_SIZE = 256 * 1024;

  //! Every mesh of the document has finite nodes and elements naming them.
  inline void checkMeshes(const quorvane::handle<ZelDocument>& theDoc)
  {
    for (const TDF_Label& aRoot : theDoc->FreeShapes())
    {
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoot), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        TopLoc_Location aLoc;
        const quorvane::handle<MeshData_Data> aMesh =
          quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc));
        if (aMesh.IsNull())
          continue;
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
  }

  //! Writes the bytes to a file of this process (the reader takes a path)
  //! and imports it into a fresh document, late loading on the thread pool.
  inline int ImportDocument(const std::uint8_t* theData, const std::size_t theSize)
  {
    if (theSize > THE_MAX_SIZE)
      return 0;
    Fuzz_Tools::SilenceMessages();
    static const bool THE_IS_INIT = [] {
      JtReader::StaticInit();
      return true;
    }();
    (void)THE_IS_INIT;
    static const std::string THE_PATH = "/tmp/fuzz_jt_import_" + std::to_string(long(::getpid())) + ".jt";
    FILE* aFile = std::fopen(THE_PATH.c_str(), "wb");
    if (aFile == nullptr)
      return 0;
    std::fwrite(theData, 1, theSize, aFile);
    std::fclose(aFile);

    const quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    quorvane::handle<JtReader> aReader = new JtReader();
    aReader->SetDocument(aDoc);
    // Small meshes only: the fuzzer explores rather than fills memory.
    aReader->SetMemoryLimitMiB(256);
    if (aReader->Perform(THE_PATH.c_str(), nullptr))
      checkMeshes(aDoc);
    return 0;
  }
}

#endif
