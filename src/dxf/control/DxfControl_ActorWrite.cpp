#include "DxfControl_ActorWrite.h"

#include "DxfData_MakeShape.h"
#include "DxfData_TransferContext.h"
#include "DxfEnt_Objects.h"
#include "DxfSection_Model.h"

#include <Interface_Static.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>

namespace
{
  //! $ACADVER of write.dxf.version 12 to 18.
  const char* const THE_VERSIONS[] = { "AC1009", "AC1012", "AC1014", "AC1015", "AC1018", "AC1021", "AC1024" };
  const int THE_DXF_VERSIONS[] = { 1009, 1012, 1014, 1015, 1018, 1021, 1024 };

  quorvane::handle<DxfSection_HSequenceOfObject> listOf(std::initializer_list<quorvane::handle<DxfSection_Object>> theRecords)
  {
    const quorvane::handle<DxfSection_HSequenceOfObject> aList = new DxfSection_HSequenceOfObject();
    for (const quorvane::handle<DxfSection_Object>& aRecord : theRecords)
      aList->Append(aRecord);
    return aList;
  }

  quorvane::handle<DxfSection_Object> appId(const char* theName)
  {
    const quorvane::handle<DxfSection_AppId> anAppId = new DxfSection_AppId();
    anAppId->Name = new TCollection_HAsciiString(theName);
    return anAppId;
  }

  quorvane::handle<DxfSection_Object> blockRecord(const quorvane::handle<TCollection_HAsciiString>& theName)
  {
    const quorvane::handle<DxfSection_BlockRecord> aRecord = new DxfSection_BlockRecord();
    aRecord->Name = theName;
    return aRecord;
  }

  quorvane::handle<DxfSection_Object> lineType(const char* theName, const char* theText)
  {
    const quorvane::handle<DxfSection_LType> aType = new DxfSection_LType();
    aType->Name = new TCollection_HAsciiString(theName);
    aType->DescriptiveText = new TCollection_HAsciiString(theText);
    return aType;
  }

  quorvane::handle<DxfSection_Object> layoutBlock(const quorvane::handle<TCollection_HAsciiString>& theName)
  {
    const quorvane::handle<DxfSection_Block> aBlock = new DxfSection_Block();
    aBlock->BlockName1 = theName;
    aBlock->BlockName2 = theName;
    aBlock->XRefPathName = new TCollection_HAsciiString("");
    return aBlock;
  }

  quorvane::handle<DxfEnt_DictionaryEntry> entry(const char* theName, const int theTarget)
  {
    const quorvane::handle<DxfEnt_DictionaryEntry> anEntry = new DxfEnt_DictionaryEntry();
    anEntry->EntryName = new TCollection_HAsciiString(theName);
    anEntry->EntryObjectID = theTarget;
    return anEntry;
  }

  quorvane::handle<DxfEnt_Dictionary> dictionary(const int theHandle, std::initializer_list<quorvane::handle<DxfEnt_DictionaryEntry>> theEntries)
  {
    const quorvane::handle<DxfEnt_Dictionary> aDictionary = new DxfEnt_Dictionary();
    aDictionary->Handle = theHandle;
    aDictionary->DictionaryEntries = new DxfEnt_HSequenceOfDictionaryEntry();
    for (const quorvane::handle<DxfEnt_DictionaryEntry>& anEntry : theEntries)
      aDictionary->DictionaryEntries->Append(anEntry);
    return aDictionary;
  }

}

void DxfControl_ActorWrite::InitModelSkeleton(const quorvane::handle<DxfSection_Model>& theModel, const int theVersion)
{
  theModel->SetVariable("$HANDSEED", 5, "100");
  const quorvane::handle<TCollection_HAsciiString> aModelSpace = new TCollection_HAsciiString("*MODEL_SPACE");
  const quorvane::handle<TCollection_HAsciiString> aPaperSpace = new TCollection_HAsciiString("*PAPER_SPACE");
  if (theModel->FindSection("TABLES", false).IsNull())
  {
    const quorvane::handle<TCollection_HAsciiString> aMarker = new TCollection_HAsciiString("AcDbSymbolTable");
    const quorvane::handle<DxfSection_Layer> aLayer = new DxfSection_Layer();
    aLayer->Name = new TCollection_HAsciiString("0");
    aLayer->LineType = new TCollection_HAsciiString("CONTINUOUS");
    aLayer->PlottingFlag = 0;
    aLayer->Hard = 0;
    const struct
    {
      const char* Name;
      quorvane::handle<DxfSection_HSequenceOfObject> Entries;
    } THE_TABLES[] = {
      { "VIEW", nullptr },
      { "UCS", nullptr },
      { "APPID", listOf({ appId("ACAD") }) },
      { "BLOCK_RECORD", listOf({ blockRecord(aModelSpace), blockRecord(aPaperSpace) }) },
      { "LTYPE", listOf({ lineType("BYBLOCK", ""), lineType("BYLAYER", ""), lineType("CONTINUOUS", "Solid line") }) },
      { "VPORT", nullptr },
      { "DIMSTYLE", nullptr },
      { "LAYER", listOf({ aLayer }) },
      { "STYLE", nullptr },
    };
    const quorvane::handle<DxfSection_HSequenceOfObject> aTables = new DxfSection_HSequenceOfObject();
    for (const auto& aRow : THE_TABLES)
    {
      const quorvane::handle<DxfSection_Table> aTable = new DxfSection_Table();
      aTable->Name = new TCollection_HAsciiString(aRow.Name);
      aTable->SubclassMarker = aMarker;
      aTable->Objects = aRow.Entries;
      if (theVersion >= 15 && std::string(aRow.Name) == "DIMSTYLE")
        aTable->DimStyleMarker = new TCollection_HAsciiString("AcDbDimStyleTable");
      aTables->Append(aTable);
    }
    theModel->FindSection("TABLES", true)->Objects = aTables;
  }
  if (theModel->FindSection("BLOCKS", false).IsNull())
    theModel->FindSection("BLOCKS", true)->Objects = listOf({ layoutBlock(aModelSpace), layoutBlock(aPaperSpace) });
  if (theModel->FindSection("OBJECTS", false).IsNull())
  {
    const quorvane::handle<DxfEnt_MLineStyle> aStyle = new DxfEnt_MLineStyle();
    aStyle->Handle = 91;
    aStyle->MlineStyleName = new TCollection_HAsciiString("STANDARD");
    aStyle->Description = new TCollection_HAsciiString("");
    aStyle->ElementsNumber = 2;
    aStyle->Elements = new DxfEnt_HSequenceOfMLineStyleElement();
    for (const double anOffset : { 0.5, -0.5 })
    {
      const quorvane::handle<DxfEnt_MLineStyleElement> anElement = new DxfEnt_MLineStyleElement();
      anElement->Offset = anOffset;
      anElement->Color = 256;
      aStyle->Elements->Append(anElement);
    }
    const quorvane::handle<DxfEnt_Dictionary> aGroups = dictionary(92, {});
    const quorvane::handle<DxfEnt_Dictionary> aStyles = dictionary(93, { entry("STANDARD", aStyle->Handle) });
    const quorvane::handle<DxfEnt_Dictionary> aRoot =
      dictionary(94, { entry("ACAD_GROUP", aGroups->Handle), entry("ACAD_MLINESTYLE", aStyles->Handle) });
    theModel->FindSection("OBJECTS", true)->Objects = listOf({ aRoot, aGroups, aStyles, aStyle });
  }
}

void DxfControl_ActorWrite::collectSharedShapes(const TopoDS_Shape& theShape,
                                                NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher>& theSeen,
                                                const quorvane::handle<DxfData_TransferContext>& theContext)
{
  for (TopoDS_Iterator anIter(theShape, Standard_False, Standard_False); anIter.More(); anIter.Next())
  {
    const TopoDS_Shape& aSub = anIter.Value();
    if (!theSeen.Add(aSub))
      theContext->SharedShapes.Add(aSub);
    else if (aSub.ShapeType() <= TopAbs_SHELL)
      collectSharedShapes(aSub, theSeen, theContext);
  }
}

quorvane::handle<Transfer_Binder> DxfControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>& theFinder,
                                                                  const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theFinder);
  const quorvane::handle<DxfSection_Model> aModel =
    theProcess.IsNull() ? nullptr : quorvane::handle<DxfSection_Model>::DownCast(theProcess->Model());
  if (aMapper.IsNull() || aMapper->Value().IsNull() || aModel.IsNull())
    return NullResult();
  const TopoDS_Shape aRoot = aMapper->Value();
  const quorvane::handle<DxfData_TransferContext> aContext = new DxfData_TransferContext(theProcess);
  const quorvane::handle<DxfData_MakeShape> aMaker = new DxfData_MakeShape();
  const quorvane::handle<DxfSection_Section> anEntities = aModel->FindSection("ENTITIES", true);

  const int aVersion = Interface_Static::IVal("write.dxf.version");
  if (aVersion >= 12 && aVersion <= 18)
  {
    aModel->SetVariable("$ACADVER", 1, THE_VERSIONS[aVersion - 12]);
    aContext->DxfVersion = THE_DXF_VERSIONS[aVersion - 12];
    if (aVersion >= 13)
      InitModelSkeleton(aModel, aVersion);
  }
  if (anEntities->Objects.IsNull())
    anEntities->Objects = new DxfSection_HSequenceOfObject();

  NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> aSeen;
  collectSharedShapes(aRoot, aSeen, aContext);
  if (aRoot.ShapeType() > TopAbs_COMPSOLID)
  {
    const quorvane::handle<DxfSection_Object> aRecord = DxfData_MakeShape::TranslateGuarded(aMaker, aContext, aRoot);
    if (!aRecord.IsNull())
      anEntities->Objects->Append(aRecord);
  }
  else
  {
    // The root's own placement applies to everything in it.
    bool isWritten = false;
    for (TopoDS_Iterator anIter(aRoot, Standard_True, Standard_True); anIter.More(); anIter.Next())
    {
      const quorvane::handle<DxfSection_Object> aRecord = DxfData_MakeShape::TranslateGuarded(aMaker, aContext, anIter.Value());
      if (!aRecord.IsNull())
      {
        anEntities->Objects->Append(aRecord);
        isWritten = true;
      }
    }
    // A root of which nothing was written has no result: the writer reports it.
    if (isWritten)
      aContext->SetTransferResult(aRoot, anEntities);
    else
      aContext->AddFail(aRoot, "Shape was not written");
  }

  if (aContext->AuxiliaryMap.Extent() > 0)
  {
    aModel->UpdateEntities();
    aModel->AssignHandles();
    const quorvane::handle<DxfSection_Section> aBlocks = aModel->FindSection("BLOCKS", true);
    if (aBlocks->Objects.IsNull())
      aBlocks->Objects = new DxfSection_HSequenceOfObject();
    int aHandle = 101;
    for (int anIndex = 1; anIndex <= aContext->AuxiliaryMap.Extent(); ++anIndex)
    {
      const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(aContext->AuxiliaryMap.FindFromIndex(anIndex));
      if (aBlock.IsNull())
        continue;
      aBlocks->Objects->Append(aBlock);
      if (aVersion < 13 || aVersion > 18 || (aBlock->Owner > 0 && !aModel->FindByHandle(aBlock->Owner).IsNull()))
        continue;
      const quorvane::handle<DxfSection_Table> aTable = aModel->FindTable("BLOCK_RECORD", true);
      if (aTable->Objects.IsNull())
        aTable->Objects = new DxfSection_HSequenceOfObject();
      const quorvane::handle<DxfSection_BlockRecord> aRecord = new DxfSection_BlockRecord();
      aRecord->Name = aBlock->BlockName1;
      while (!aModel->FindByHandle(aHandle).IsNull())
        ++aHandle;
      aRecord->Handle = aHandle;
      aBlock->Owner = aHandle;
      aModel->HandleMap.Bind(aHandle, aRecord);
      ++aHandle;
      aTable->Objects->Append(aRecord);
    }
  }
  aModel->FindSection("HEADER", true);
  aModel->UpdateEntities();
  aModel->AssignHandles();
  return theProcess->Find(aMapper);
}
