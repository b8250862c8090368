#include <jt/JtReader.h>

#include <jt/JtReaderContext.h>
#include <LengthUnit.h>
#include <UnitsTools.h>
#include <ZelImportMesh.h>

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_Timer.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

namespace
{
  //! An enumeration whose first text is 0, set to theDefault; kept when declared already.
  void defineEnum(const char* theName, std::initializer_list<const char*> theTexts, const char* theDefault)
  {
    if (Interface_Static::IsPresent(theName))
      return;
    Interface_Static::Init("XJT", theName, 'e', "");
    Interface_Static::Init("XJT", theName, '&', "ematch 0");
    for (const char* aText : theTexts)
      Interface_Static::Init("XJT", theName, '&', (TCollection_AsciiString("eval ") + aText).ToCString());
    Interface_Static::SetCVal(theName, theDefault);
  }

  //! The option's value when it lies in 0..4, else theDefault.
  int levelOption(const char* theName, int theDefault)
  {
    const int aValue = Interface_Static::IVal(theName);
    return aValue >= 0 && aValue <= 4 ? aValue : theDefault;
  }
}

void JtReader::StaticInit()
{
  defineEnum("read.jt.lod0", {"BEST", "NORMAL", "LOW", "ROUGH", "DISTANT"}, "BEST");
  defineEnum("read.jt.prim2brep", {"Off", "On"}, "Off");
  defineEnum("read.jt.primdedupl", {"Off", "On"}, "On");
  defineEnum("read.jt.smoothangle2", {"0", "20", "45", "60", "90"}, "0");
}

JtReader::JtReader()
{
  myToPrim2BRep = Interface_Static::IVal("read.jt.prim2brep") != 0;
  myToDeduplicatePrims = Interface_Static::IVal("read.jt.primdedupl") != 0;
  SetFillDocument(Standard_True);
  myWorkingUnit = UnitsTools::WorkingUnitInMeters();
  myLodIndex = levelOption("read.jt.lod0", 0);
  mySmoothMode = levelOption("read.jt.smoothangle2", 0);
}

bool JtReader::perform(const TCollection_AsciiString& thePath,
                       const quorvane::handle<Message_ProgressIndicator>& theProgress,
                       const Standard_Boolean theOnlyHeader)
{
  checkCreateDocument();
  myFileProps->AppendToProperty(FileProperty::THE_FILENAME_ID, thePath, "\n");
  const int aFirstRoot = ZelImportMesh::firstNewRoot(myDocument);
  OSD_Timer aTimer;
  aTimer.Start();

  quorvane::handle<JtReaderContext> aReader = new JtReaderContext();
  aReader->SetDocument(myDocument.IsNull() ? myXdeDoc : myDocument->Document());
  aReader->SetRootPrefix(myRootPrefix);
  aReader->SetMemoryLimitMiB(myMemoryLimitMiB);
  aReader->SetSystemLengthUnit(myWorkingUnit);
  aReader->SetLodIndex(myLodIndex);
  aReader->SetParallel(true);
  aReader->SetPrimitivesAsBRep(myToPrim2BRep);
  aReader->SetDeduplicatePrims(myToDeduplicatePrims);
  aReader->SetSmoothMode(mySmoothMode);
  aReader->SetDeflections(myLinDeflection, myPrimLinDeflection, myAngDeflection);
  aReader->SetFillNamedData(true);
  aReader->SetDeferNamedData(true);
  const bool isDone = aReader->performMesh(thePath, theProgress, theOnlyHeader);

  myMetadata = aReader->Metadata();
  for (Standard_Integer aFile = 1; aFile <= aReader->ExternalFiles().Extent(); ++aFile)
    myExternalFiles.Add(aReader->ExternalFiles().FindKey(aFile));
  if (theOnlyHeader || (!theProgress.IsNull() && theProgress->UserBreak()))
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
  if (myToFillDoc && !myDocument.IsNull())
  {
    aReader->fillDocument();
    generateNames(thePath, aFirstRoot, Standard_False);
    myDocument->SetMeshData();
  }
  aTimer.Stop();
  ZelImportMesh::reportMeshRead(thePath, aStats, isDone, aTimer.ElapsedTime());
  myFileProps->SetValue(FileProperty::THE_MESH_NB_LODS_ID, TCollection_AsciiString(aReader->NbLods()));
  return true;
}
