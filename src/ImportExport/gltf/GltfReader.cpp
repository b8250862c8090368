#include <gltf/GltfReader.h>

#include <LengthUnit.h>
#include <UnitsTools.h>
#include <ZelImportMesh.h>

#include <Message.hxx>
#include <OSD_Timer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

GltfReader::GltfReader()
{
  SetFillDocument(Standard_True);
  myCoordSysConverter.SetInputLengthUnit(UnitsTools::UnitsScaleFactor(LengthUnit_M, LengthUnit_M));
  myCoordSysConverter.SetInputCoordinateSystem(RWMesh_CoordinateSystem_glTF);
}

bool GltfReader::perform(const TCollection_AsciiString& thePath,
                         const quorvane::handle<Message_ProgressIndicator>& theProgress,
                         const Standard_Boolean theOnlyHeader)
{
  // JSON of glTF is UTF-8 by definition.
  if (!checkNotUtf16Text(thePath))
    return false;
  checkCreateDocument();
  myFileProps->AppendToProperty(FileProperty::THE_FILENAME_ID, thePath, "\n");
  const int aFirstRoot = ZelImportMesh::firstNewRoot(myDocument);
  OSD_Timer aTimer;
  aTimer.Start();

  quorvane::handle<CafReader> aReader = new CafReader();
  aReader->SetCoordinateSystemConverter(myCoordSysConverter);
  aReader->SetMemoryLimitMiB(myMemoryLimitMiB);
  aReader->SetRootPrefix(myRootPrefix);
  aReader->SetDocument(myDocument.IsNull() ? myXdeDoc : myDocument->Document());
  aReader->SetParallel(true);
  const bool isDone = aReader->performMesh(thePath, theProgress, theOnlyHeader);

  myMetadata = aReader->Metadata();
  for (Standard_Integer aFile = 1; aFile <= aReader->ExternalFiles().Extent(); ++aFile)
    myExternalFiles.Add(aReader->ExternalFiles().FindKey(aFile));
  if (myMetadata.Contains("generator"))
    myFileProps->AppendToProperty(FileProperty::THE_ORIG_SYSTEM_ID,
                                  TCollection_AsciiString(myMetadata.FindFromKey("generator")), "\n");
  if (myMetadata.Contains("copyright"))
    myFileProps->AppendToProperty(FileProperty::THE_COMMENTS_ID,
                                  TCollection_AsciiString("glTF copyright: ")
                                    + TCollection_AsciiString(myMetadata.FindFromKey("copyright")), "\n");
  if (theOnlyHeader)
    return isDone;
  if (!theProgress.IsNull() && theProgress->UserBreak())
    return isDone;
  if (!isDone)
  {
    if (!myToFillIncomplete)
      return false;
    myExtraStatus |= RWMesh_CafReaderStatusEx_Partial;
  }

  const ZelImportMesh::MeshStats aStats = ZelImportMesh::collectMeshStats(aReader->RootShapes());
  if (!isDone && aStats.NbElements < 100)
    return false;
  if (aStats.NbElements == 0)
  {
    // Points and lines are skipped: a file of nothing else gives no surface.
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath
                                        + "' has no triangles to read: points and lines are not imported",
                                      Message_Fail);
    return false;
  }
  if (!isDone)
    ZelImportMesh::reportPartialRead(thePath, aStats);
  if (myToFillDoc && !myDocument.IsNull())
    aReader->fillDocument();
  if (!myDocument.IsNull())
  {
    generateNames(thePath, aFirstRoot, Standard_False);
    myDocument->SetMeshData();
  }
  aTimer.Stop();
  ZelImportMesh::reportMeshRead(thePath, aStats, isDone, aTimer.ElapsedTime());
  return true;
}
