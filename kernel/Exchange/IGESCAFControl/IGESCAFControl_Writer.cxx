#include <IGESCAFControl_Writer.hxx>

#include <BRepToIGES_Translator.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Quantity_Color.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TColStd_HSequenceOfExtendedString.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_UnsupportedNorm.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
  Standard_CString recordedNorm()
  {
    IGESControl_Controller::Init();
    return "IGES";
  }

  // Assemblies nest no deeper than this; a deeper one is cut with a warning.
  const Standard_Integer THE_MAX_NESTING = 64;

  std::string entryOf(const TDF_Label& theLabel)
  {
    return TDF_Tool::Entry(theLabel).ToCString();
  }

  TCollection_AsciiString nameOf(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (!theLabel.IsNull() && theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return TCollection_AsciiString(aName->Get());
    return TCollection_AsciiString();
  }

  //! True while the session's norm is the one without translator: writing
  //! then fails as that norm says.
  bool isSwitchedOff(const quorvane::handle<XSControl_WorkSession>& theSession)
  {
    return !quorvane::handle<XSControl_UnsupportedNorm>::DownCast(theSession->NormAdaptor()).IsNull();
  }

  void warn(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Warning);
  }
}

IGESCAFControl_Writer::IGESCAFControl_Writer()
: XSControl_CafWriter(recordedNorm())
{
}

IGESCAFControl_Writer::~IGESCAFControl_Writer() = default;

Standard_Boolean IGESCAFControl_Writer::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const Standard_Integer theMode,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (isSwitchedOff(myWS))
    return XSControl_CafWriter::Transfer(theDocument, theMode, theProgress);
  if (theDocument.IsNull())
    return Standard_False;
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
  return transferRoots(aRoots, theProgress);
}

Standard_Boolean IGESCAFControl_Writer::Transfer(const TDF_Label& theLabel, const Standard_Integer theMode,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (isSwitchedOff(myWS))
    return XSControl_CafWriter::Transfer(theLabel, theMode, theProgress);
  if (theLabel.IsNull())
    return Standard_False;
  TDF_LabelSequence aRoots;
  aRoots.Append(theLabel);
  return transferRoots(aRoots, theProgress);
}

Standard_Boolean IGESCAFControl_Writer::transferRoots(const TDF_LabelSequence& theRoots,
                                                      const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theRoots.IsEmpty())
    return Standard_False;
  if (myTranslator == nullptr)
  {
    myModel = quorvane::handle<IGESData_IGESModel>::DownCast(Model());
    if (myModel.IsNull())
      return Standard_False;
    myTranslator.reset(new BRepToIGES_Translator(myModel));
  }
  quorvane::handle<Message_ProgressIndicator> aProgress = theProgress;
  if (aProgress.IsNull() && !myWS->TransferWriter().IsNull() && !myWS->TransferWriter()->FinderProcess().IsNull())
    aProgress = myWS->TransferWriter()->FinderProcess()->GetProgress();
  myTranslator->SetProgress(aProgress);
  if (GetLayerMode())
    numberLayers(theRoots.First());

  const Standard_Integer aSkippedBefore = myTranslator->NbSkippedTriangulations();
  const Standard_Integer aNoSeamBefore = myTranslator->NbFacesWithoutSeam();
  const Standard_Integer anUnwrittenBefore = myTranslator->NbUnwrittenFaces();
  Standard_Boolean isWritten = Standard_False;
  for (const TDF_Label& aRoot : theRoots)
  {
    if (myTranslator->IsAborted())
      break;
    if (root(aRoot) != 0)
      isWritten = Standard_True;
  }
  attachProperties();
  const Standard_Integer aSkipped = myTranslator->NbSkippedTriangulations() - aSkippedBefore;
  if (aSkipped > 0)
    warn(BRepToIGES_Translator::SkippedMessage(aSkipped));
  const Standard_Integer aNoSeam = myTranslator->NbFacesWithoutSeam() - aNoSeamBefore;
  if (aNoSeam > 0)
    warn(BRepToIGES_Translator::NoSeamMessage(aNoSeam));
  // A document written without some of its faces is not written.
  const Standard_Integer anUnwritten = myTranslator->NbUnwrittenFaces() - anUnwrittenBefore;
  if (anUnwritten > 0)
    warn(BRepToIGES_Translator::UnwrittenMessage(anUnwritten));
  return isWritten && anUnwritten == 0 && !myTranslator->IsAborted();
}

Standard_Integer IGESCAFControl_Writer::root(const TDF_Label& theLabel)
{
  Standard_Integer aDepth = 0;
  if (XCAFDoc_ShapeTool::IsReference(theLabel))
    return instance(theLabel, Standard_True, aDepth, 0);
  if (XCAFDoc_ShapeTool::IsAssembly(theLabel))
  {
    // The root assembly is a definition placed once where it stands, so
    // that its name and the tree under it survive.
    const Standard_Integer aDefinition = definition(theLabel, aDepth, 0);
    if (aDefinition == 0)
      return 0;
    const Standard_Integer aDir = myTranslator->AddEntity(408, 0, 0, 0);
    IGESData_IGESEntity& anInstance = *myModel->EntityByDirNumber(aDir);
    anInstance.AddInteger(aDefinition);
    anInstance.AddReal(0.0);
    anInstance.AddReal(0.0);
    anInstance.AddReal(0.0);
    anInstance.AddReal(1.0);
    const TopLoc_Location aLocation = XCAFDoc_ShapeTool::GetLocation(theLabel);
    anInstance.SetTransformation(myTranslator->AddTransformation(aLocation.Transformation()));
    return aDir;
  }
  const Standard_Integer aDir = myTranslator->TransferShape(XCAFDoc_ShapeTool::GetShape(theLabel));
  if (aDir != 0)
    decorate(theLabel, aDir);
  return aDir;
}

Standard_Integer IGESCAFControl_Writer::definition(const TDF_Label& theLabel, Standard_Integer& theDepth,
                                                   const Standard_Integer theNesting)
{
  const std::string anEntry = entryOf(theLabel);
  const auto aKnown = myDefinitions.find(anEntry);
  if (aKnown != myDefinitions.end())
  {
    theDepth = aKnown->second.second;
    return aKnown->second.first;
  }
  std::vector<Standard_Integer> aMembers;
  theDepth = 0;
  if (XCAFDoc_ShapeTool::IsAssembly(theLabel))
  {
    if (theNesting >= THE_MAX_NESTING)
    {
      warn("IGES export: assemblies nested deeper than 64 levels are cut at " + nameOf(theLabel));
      return 0;
    }
    TDF_LabelSequence aComponents;
    XCAFDoc_ShapeTool::GetComponents(theLabel, aComponents);
    for (const TDF_Label& aComponent : aComponents)
    {
      Standard_Integer aDepth = 0;
      if (const Standard_Integer anInstance = instance(aComponent, Standard_False, aDepth, theNesting + 1))
      {
        aMembers.push_back(anInstance);
        theDepth = std::max(theDepth, aDepth + 1);
      }
    }
  }
  else if (const Standard_Integer aShape = myTranslator->TransferShape(XCAFDoc_ShapeTool::GetShape(theLabel)))
  {
    decorate(theLabel, aShape);
    IGESData_IGESEntity& aShapeEntity = *myModel->EntityByDirNumber(aShape);
    aShapeEntity.SetStatus(aShapeEntity.BlankStatus(), 1, aShapeEntity.UseFlag(), aShapeEntity.HierarchyStatus());
    aMembers.push_back(aShape);
  }
  if (aMembers.empty())
    return 0;
  const Standard_Integer aDir = myTranslator->AddEntity(308, 0, 1, 2);
  IGESData_IGESEntity& aDefinition = *myModel->EntityByDirNumber(aDir);
  aDefinition.AddInteger(theDepth);
  aDefinition.AddText(nameOf(theLabel));
  aDefinition.AddInteger(static_cast<Standard_Integer>(aMembers.size()));
  for (const Standard_Integer aMember : aMembers)
    aDefinition.AddInteger(aMember);
  if (GetNameMode())
    setName(theLabel, aDir);
  myDefinitions[anEntry] = std::make_pair(aDir, theDepth);
  return aDir;
}

Standard_Integer IGESCAFControl_Writer::instance(const TDF_Label& theComponent, const Standard_Boolean theIsTop,
                                                 Standard_Integer& theDepth, const Standard_Integer theNesting)
{
  TDF_Label aReferred;
  if (!XCAFDoc_ShapeTool::GetReferredShape(theComponent, aReferred))
    return 0;
  const Standard_Integer aDefinition = definition(aReferred, theDepth, theNesting);
  if (aDefinition == 0)
    return 0;
  const Standard_Integer aDir = myTranslator->AddEntity(408, 0, theIsTop ? 0 : 1, 0);
  IGESData_IGESEntity& anInstance = *myModel->EntityByDirNumber(aDir);
  anInstance.AddInteger(aDefinition);
  anInstance.AddReal(0.0);
  anInstance.AddReal(0.0);
  anInstance.AddReal(0.0);
  anInstance.AddReal(1.0);
  // The placement goes whole into the matrix: the instance's own offset
  // and scale stay neutral.
  const TopLoc_Location aLocation = XCAFDoc_ShapeTool::GetLocation(theComponent);
  if (const Standard_Integer aMatrix = myTranslator->AddTransformation(aLocation.Transformation()))
  {
    IGESData_IGESEntity& aMatrixEntity = *myModel->EntityByDirNumber(aMatrix);
    aMatrixEntity.SetStatus(0, 1, 2, 0);
    myModel->EntityByDirNumber(aDir)->SetTransformation(aMatrix);
  }
  decorate(theComponent, aDir);
  return aDir;
}

void IGESCAFControl_Writer::decorate(const TDF_Label& theLabel, const Standard_Integer theDir)
{
  if (GetNameMode())
    setName(theLabel, theDir);
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(theLabel);
  if (GetColorMode() && !aColors.IsNull())
  {
    Quantity_Color aColor;
    for (const XCAFDoc_ColorType aType : { XCAFDoc_ColorSurf, XCAFDoc_ColorGen, XCAFDoc_ColorCurv })
      if (aColors->GetColor(theLabel, aType, aColor))
      {
        setColor(aColor, theDir);
        break;
      }
  }
  if (GetLayerMode())
    setLayers(theLabel, theDir);

  // Faces, edges and other parts of a shape carry their own.
  TDF_LabelSequence aSubShapes;
  if (!XCAFDoc_ShapeTool::GetSubShapes(theLabel, aSubShapes))
    return;
  for (const TDF_Label& aSub : aSubShapes)
  {
    const Standard_Integer aSubDir = myTranslator->DirNumberOf(XCAFDoc_ShapeTool::GetShape(aSub));
    if (aSubDir != 0 && aSubDir != theDir)
      decorate(aSub, aSubDir);
  }
}

void IGESCAFControl_Writer::setName(const TDF_Label& theLabel, const Standard_Integer theDir)
{
  const TCollection_AsciiString aName = nameOf(theLabel);
  if (aName.IsEmpty())
    return;
  IGESData_IGESEntity& anEntity = *myModel->EntityByDirNumber(theDir);
  anEntity.SetLabel(aName, 0);
  const Standard_Integer aProperty = myTranslator->AddEntity(406, 15, 0, 2);
  IGESData_IGESEntity& aNameEntity = *myModel->EntityByDirNumber(aProperty);
  aNameEntity.AddInteger(1);
  aNameEntity.AddText(aName);
  myProperties[theDir].push_back(aProperty);
}

void IGESCAFControl_Writer::setColor(const Quantity_Color& theColor, const Standard_Integer theDir)
{
  Standard_Real aRgb[3] = { 0.0, 0.0, 0.0 };
  theColor.Values(aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
  char aKey[64];
  std::snprintf(aKey, sizeof(aKey), "%.17g %.17g %.17g", aRgb[0], aRgb[1], aRgb[2]);
  Standard_Integer& aDefinition = myColors[aKey];
  if (aDefinition == 0)
  {
    aDefinition = myTranslator->AddEntity(314, 0, 0, 2);
    IGESData_IGESEntity& aColor = *myModel->EntityByDirNumber(aDefinition);
    for (const Standard_Real aComponent : aRgb)
      aColor.AddReal(std::min(100.0, std::max(0.0, aComponent * 100.0)));
  }
  myModel->EntityByDirNumber(theDir)->SetColor(-aDefinition);
}

void IGESCAFControl_Writer::numberLayers(const TDF_Label& theAccess)
{
  const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(theAccess);
  if (aLayers.IsNull())
    return;
  TDF_LabelSequence aLabels;
  aLayers->GetLayerLabels(aLabels);
  std::vector<TCollection_AsciiString> aNamed;
  Standard_Integer aLargest = 0;
  for (const TDF_Label& aLabel : aLabels)
  {
    TCollection_ExtendedString aName;
    if (!aLayers->GetLayer(aLabel, aName))
      continue;
    TCollection_AsciiString aText(aName);
    aText.LeftAdjust();
    aText.RightAdjust();
    const std::string aKey = TCollection_AsciiString(aName).ToCString();
    if (myLevels.count(aKey) != 0)
      continue;
    if (aText.IsIntegerValue() && aText.IntegerValue() > 0)
    {
      myLevels[aKey] = aText.IntegerValue();
      aLargest = std::max(aLargest, aText.IntegerValue());
    }
    else
      aNamed.push_back(TCollection_AsciiString(aName));
  }
  for (const auto& aLevel : myLevels)
    aLargest = std::max(aLargest, aLevel.second);
  // Levels are numbers: a named layer takes the next free one, and a level
  // function entity on that level carries the name.
  for (const TCollection_AsciiString& aName : aNamed)
  {
    myLevels[aName.ToCString()] = ++aLargest;
    const Standard_Integer aFunction = myTranslator->AddEntity(406, 3, 0, 2);
    IGESData_IGESEntity& aLevelName = *myModel->EntityByDirNumber(aFunction);
    aLevelName.SetLevel(aLargest);
    aLevelName.AddInteger(2);
    aLevelName.AddInteger(0);
    aLevelName.AddText(aName);
  }
}

void IGESCAFControl_Writer::setLayers(const TDF_Label& theLabel, const Standard_Integer theDir)
{
  const quorvane::handle<XCAFDoc_LayerTool> aLayers = XCAFDoc_DocumentTool::LayerTool(theLabel);
  quorvane::handle<TColStd_HSequenceOfExtendedString> aNames;
  if (aLayers.IsNull() || !aLayers->GetLayers(theLabel, aNames) || aNames.IsNull() || aNames->IsEmpty())
    return;
  std::vector<Standard_Integer> aNumbers;
  for (Standard_Integer i = 1; i <= aNames->Length(); ++i)
  {
    const auto aLevel = myLevels.find(TCollection_AsciiString(aNames->Value(i)).ToCString());
    if (aLevel != myLevels.end() && std::find(aNumbers.begin(), aNumbers.end(), aLevel->second) == aNumbers.end())
      aNumbers.push_back(aLevel->second);
  }
  if (aNumbers.empty())
    return;
  IGESData_IGESEntity& anEntity = *myModel->EntityByDirNumber(theDir);
  if (aNumbers.size() == 1)
  {
    anEntity.SetLevel(aNumbers.front());
    return;
  }
  const Standard_Integer aProperty = myTranslator->AddEntity(406, 1, 0, 2);
  IGESData_IGESEntity& aLevels = *myModel->EntityByDirNumber(aProperty);
  aLevels.AddInteger(static_cast<Standard_Integer>(aNumbers.size()));
  for (const Standard_Integer aNumber : aNumbers)
    aLevels.AddInteger(aNumber);
  myModel->EntityByDirNumber(theDir)->SetLevel(-aProperty);
}

void IGESCAFControl_Writer::attachProperties()
{
  // The pointers after an entity's own parameters: no associativities, then
  // its properties.
  for (const auto& anEntry : myProperties)
  {
    IGESData_IGESEntity& anEntity = *myModel->EntityByDirNumber(anEntry.first);
    anEntity.AddInteger(0);
    anEntity.AddInteger(static_cast<Standard_Integer>(anEntry.second.size()));
    for (const Standard_Integer aProperty : anEntry.second)
      anEntity.AddInteger(aProperty);
  }
  myProperties.clear();
}

Standard_Boolean IGESCAFControl_Writer::Write(const Standard_CString theFileName, const Standard_Boolean theFnes)
{
  return IGESControl_Writer::WriteModel(quorvane::handle<IGESData_IGESModel>::DownCast(Model()), theFileName, theFnes);
}
