#include <ZelImportMesh.h>

#include <FileProperties.h>
#include <MeshData_VolumeData.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <OSD_Timer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  //! A failed reading is kept only from this many surface elements on.
  const int THE_MIN_PARTIAL_ELEMENTS = 100;

  int nbFreeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    if (theDoc.IsNull() || theDoc->Document().IsNull())
    {
      return 0;
    }
    return theDoc->FreeShapes().Length();
  }
}

ZelImportMesh::ZelImportMesh()
{
  SetFillDocument(true);
}

bool ZelImportMesh::perform(const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const Standard_Boolean theOnlyHeader)
{
  checkCreateDocument();
  myFileProps->AppendToProperty(FileProperty::THE_FILENAME_ID, thePath, "\n");
  const int aRootLower = firstNewRoot(myDocument);

  OSD_Timer aTimer;
  aTimer.Start();
  const bool isOk = performMesh(thePath, theProgress, theOnlyHeader);
  if (theOnlyHeader || (!theProgress.IsNull() && theProgress->UserBreak()))
  {
    return isOk;
  }
  if (!isOk)
  {
    if (!ToFillIncompleteDocument())
    {
      return false;
    }
    myExtraStatus |= RWMesh_CafReaderStatusEx_Partial;
  }

  const MeshStats aStats = collectMeshStats(myRootShapes);
  if (!isOk && aStats.NbElements < THE_MIN_PARTIAL_ELEMENTS)
  {
    return false;
  }

  if (!isOk)
    reportPartialRead(thePath, aStats);
  fillDocument();
  generateNames(thePath, aRootLower, false);
  if (!myDocument.IsNull())
  {
    myDocument->SetMeshData();
  }

  aTimer.Stop();
  reportMeshRead(thePath, aStats, isOk, aTimer.ElapsedTime());
  return true;
}

int ZelImportMesh::firstNewRoot(const quorvane::handle<ZelDocument>& theDoc)
{
  return nbFreeShapes(theDoc) + 1;
}

void ZelImportMesh::reportMeshRead(const TCollection_AsciiString& thePath, const MeshStats& theStats,
                                   bool theIsComplete, double theSeconds)
{
  TCollection_AsciiString aText = TCollection_AsciiString("Mesh ") + thePath + "\n[" + theStats.NbNodes + " nodes] ["
                                + theStats.NbElements + " 2d elements]";
  if (theStats.NbVolumeElements > 0)
  {
    aText += TCollection_AsciiString("[") + theStats.NbVolumeElements + " 3d elements]";
  }
  aText += TCollection_AsciiString("\n[") + (theIsComplete ? "" : "PARTIALLY ") + "read in "
         + TCollection_AsciiString(theSeconds) + " s]";
  Message::DefaultMessenger()->Send(aText, Message_Info);
}

void ZelImportMesh::reportPartialRead(const TCollection_AsciiString& thePath, const MeshStats& theStats)
{
  Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' is read only in part: the "
                                      + theStats.NbElements + " 2d elements and " + theStats.NbNodes
                                      + " nodes before the error are kept, the rest of the file is dropped",
                                    Message_Warning);
}

ZelImportMesh::MeshStats ZelImportMesh::collectMeshStats(const NCollection_Sequence<TopoDS_Shape>& theShapes)
{
  MeshStats aStats;
  for (NCollection_Sequence<TopoDS_Shape>::Iterator aShapeIter(theShapes); aShapeIter.More(); aShapeIter.Next())
  {
    for (TopExp_Explorer aFaceIter(aShapeIter.Value(), TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris =
          BRep_Tool::Triangulation(TopoDS::Face(aFaceIter.Current()), aLoc);
      const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get());
      if (aMesh == nullptr)
      {
        continue;
      }
      aStats.NbNodes += aMesh->myPositions.Length();
      aStats.NbElements += aMesh->myElements.Length();
      if (const MeshData_VolumeData* aVolume = dynamic_cast<const MeshData_VolumeData*>(aMesh))
      {
        aStats.NbVolumeElements += aVolume->myTetrahedra.Length() + aVolume->myPyramids.Length()
                                 + aVolume->myPrisms.Length() + aVolume->myHexahedra.Length();
      }
    }
  }
  return aStats;
}
