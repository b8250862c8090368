#include <IGESCAFControl_Reader.hxx>

#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESToBRep_Structure.pxx>
#include <Quantity_Color.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <map>

namespace
{
  Standard_CString recordedNorm()
  {
    IGESControl_Controller::Init();
    return "IGES";
  }

  using EntityHandle = quorvane::handle<IGESData_IGESEntity>;

  //! The name of theEntity: its name property, else its label with the
  //! subscript in parentheses; empty when it has neither.
  TCollection_AsciiString nameOf(const IGESData_IGESModel& theModel, const IGESData_IGESEntity& theEntity)
  {
    TCollection_AsciiString aName;
    for (const EntityHandle& aProp : IGESToBRep_Structure::Properties(theModel, theEntity))
    {
      if (aProp->TypeNumber() == 406 && aProp->FormNumber() == 15 && aProp->TextParam(2, aName) && !aName.IsEmpty())
        return aName;
    }
    if (theEntity.TypeNumber() == 308 && theEntity.TextParam(2, aName) && !aName.IsEmpty())
      return aName;
    aName = theEntity.Label();
    if (!aName.IsEmpty() && theEntity.Subscript() != 0)
      aName += TCollection_AsciiString("(") + theEntity.Subscript() + ")";
    return aName;
  }

  //! The colour of theEntity's directory: one of the eight numbered colours
  //! or a colour definition (its components in percent).
  bool colourOf(const IGESData_IGESModel& theModel, const IGESData_IGESEntity& theEntity, Quantity_Color& theColour)
  {
    static const double THE_NUMBERED[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 },
                                               { 1, 1, 0 }, { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 1 } };
    const int aField = theEntity.Color();
    if (aField >= 1 && aField <= 8)
    {
      const double* aRGB = THE_NUMBERED[aField - 1];
      theColour = Quantity_Color(aRGB[0], aRGB[1], aRGB[2], Quantity_TOC_sRGB);
      return true;
    }
    if (aField >= 0)
      return false;
    const EntityHandle aDef = theModel.EntityByDirNumber(-aField);
    if (aDef.IsNull() || aDef->TypeNumber() != 314)
      return false;
    double aRGB[3];
    for (int i = 0; i < 3; ++i)
    {
      if (!aDef->RealParam(i + 1, aRGB[i]))
        return false;
      aRGB[i] = std::min(1.0, std::max(0.0, aRGB[i] / 100.0));
    }
    theColour = Quantity_Color(aRGB[0], aRGB[1], aRGB[2], Quantity_TOC_sRGB);
    return true;
  }

  //! The levels of theEntity: its level, or those of the levels property it
  //! points to. Level 0, the default of every entity, puts it on no layer.
  std::vector<int> levelsOf(const IGESData_IGESModel& theModel, const IGESData_IGESEntity& theEntity)
  {
    std::vector<int> aLevels;
    const int aField = theEntity.Level();
    if (aField > 0)
      aLevels.push_back(aField);
    else if (aField < 0)
    {
      const EntityHandle aDef = theModel.EntityByDirNumber(-aField);
      if (!aDef.IsNull() && aDef->TypeNumber() == 406 && aDef->FormNumber() == 1
          && IGESToBRep_Structure::OwnParamCount(*aDef) >= 1)
      {
        const int aNb = IGESToBRep_Structure::intParam(*aDef, 1);
        for (int i = 1; i <= aNb; ++i)
        {
          const int aLevel = IGESToBRep_Structure::intParam(*aDef, 1 + i);
          if (aLevel > 0 && std::find(aLevels.begin(), aLevels.end(), aLevel) == aLevels.end())
            aLevels.push_back(aLevel);
        }
      }
    }
    return aLevels;
  }

  //! A shape fit for a part: a located shape is wrapped in a compound, so
  //! that the part stays a simple shape whose sub-shapes can be labelled.
  TopoDS_Shape partShape(const std::vector<TopoDS_Shape>& theShapes)
  {
    if (theShapes.size() == 1 && theShapes.front().Location().IsIdentity())
      return theShapes.front();
    TopoDS_Compound aCompound;
    TopoDS_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : theShapes)
      aBuilder.Add(aCompound, aShape);
    return aCompound;
  }

  //! Builds the labels of one transfer and puts names, colours and layers on them.
  class DocumentFiller
  {
  public:
    DocumentFiller(const quorvane::handle<TDocStd_Document>& theDocument,
                   const quorvane::handle<IGESData_IGESModel>& theModel,
                   const quorvane::handle<Transfer_TransientProcess>& theProcess)
    : myModel(theModel), myProcess(theProcess),
      myShapeTool(XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())),
      myColorTool(XCAFDoc_DocumentTool::ColorTool(theDocument->Main())),
      myLayerTool(XCAFDoc_DocumentTool::LayerTool(theDocument->Main()))
    {
      // A level function entity (406 form 3) names the level in its own
      // level field; the first name of a level holds.
      for (Standard_Integer i = 1; i <= myModel->NbEntities(); ++i)
      {
        const EntityHandle anEntity = myModel->Entity(i);
        TCollection_AsciiString aName;
        if (!anEntity.IsNull() && anEntity->TypeNumber() == 406 && anEntity->FormNumber() == 3
            && anEntity->Level() > 0 && anEntity->TextParam(3, aName) && !aName.IsEmpty())
          myLevelNames.emplace(anEntity->Level(), aName);
      }
    }

    Standard_Boolean myNames = Standard_True, myColours = Standard_True, myLayers = Standard_True;

    //! The free shape of theRoots (entities with their shapes).
    TDF_Label Fill(const std::vector<std::pair<EntityHandle, TopoDS_Shape>>& theRoots)
    {
      TDF_Label aTop = soleDefinition(theRoots);
      if (aTop.IsNull())
        aTop = addItems(theRoots);
      myShapeTool->UpdateAssemblies();
      decorateMembers();
      return aTop;
    }

  private:
    //! The definition that the only root places once where it stands, with
    //! nothing of its own (the form in which a root assembly is written);
    //! a null label otherwise.
    TDF_Label soleDefinition(const std::vector<std::pair<EntityHandle, TopoDS_Shape>>& theRoots)
    {
      if (theRoots.size() != 1 || theRoots.front().first->TypeNumber() != 408
          || !theRoots.front().second.Location().IsIdentity() || hasAttributes(*theRoots.front().first))
        return TDF_Label();
      const EntityHandle aDef = myModel->EntityByDirNumber(IGESToBRep_Structure::intParam(*theRoots.front().first, 1));
      return aDef.IsNull() ? TDF_Label() : definitionLabel(aDef);
    }

    //! A part of theItems, or an assembly when subfigure instances are among
    //! them: one component per instance, one part for the other items.
    TDF_Label addItems(const std::vector<std::pair<EntityHandle, TopoDS_Shape>>& theItems)
    {
      std::vector<TopoDS_Shape> aLoose;
      std::vector<std::pair<EntityHandle, TopoDS_Shape>> anInstances;
      for (const auto& anItem : theItems)
      {
        if (anItem.first->TypeNumber() == 408)
          anInstances.push_back(anItem);
        else
          aLoose.push_back(anItem.second);
      }
      if (anInstances.empty())
        return aLoose.empty() ? TDF_Label() : addPart(partShape(aLoose));
      const TDF_Label anAssembly = myShapeTool->NewShape();
      if (!aLoose.empty())
        myShapeTool->AddComponent(anAssembly, addPart(partShape(aLoose)), TopLoc_Location());
      for (const auto& anInstance : anInstances)
        addInstance(anAssembly, anInstance.first, anInstance.second);
      return anAssembly;
    }

    TDF_Label addPart(const TopoDS_Shape& theShape)
    {
      const TDF_Label aLabel = myShapeTool->AddShape(theShape, Standard_False);
      myParts.push_back(aLabel);
      return aLabel;
    }

    //! A component of theAssembly for a subfigure instance; its definition
    //! becomes a part (an assembly when it holds instances itself) once.
    void addInstance(const TDF_Label& theAssembly, const EntityHandle& theInstance, const TopoDS_Shape& theShape)
    {
      const EntityHandle aDef = myModel->EntityByDirNumber(IGESToBRep_Structure::intParam(*theInstance, 1));
      const TDF_Label aPart = aDef.IsNull() ? TDF_Label() : definitionLabel(aDef);
      if (aPart.IsNull())
        return;
      const TDF_Label aComponent = myShapeTool->AddComponent(theAssembly, aPart, theShape.Location());
      if (!aComponent.IsNull())
        decorate(aComponent, *theInstance, TopAbs_COMPOUND);
    }

    TDF_Label definitionLabel(const EntityHandle& theDef)
    {
      const auto aFound = myDefinitions.find(theDef.get());
      if (aFound != myDefinitions.end())
        return aFound->second;
      TDF_Label aLabel;
      // The actor has broken cycles already; a definition met again while
      // it is built gets no label.
      myDefinitions[theDef.get()] = aLabel;
      std::vector<int> aMembers;
      IGESToBRep_Structure::MemberPointers(*theDef, aMembers);
      // The members as the actor placed them, without the definition's own
      // placement, which the instances' locations hold.
      std::vector<std::pair<EntityHandle, TopoDS_Shape>> anItems;
      for (const int aPointer : aMembers)
      {
        const EntityHandle aMember = myModel->EntityByDirNumber(aPointer);
        const TopoDS_Shape aShape = TransferBRep::ShapeResult(myProcess, aMember);
        if (!aShape.IsNull())
          anItems.emplace_back(aMember, aShape);
      }
      aLabel = addItems(anItems);
      if (aLabel.IsNull())
        return aLabel;
      myDefinitions[theDef.get()] = aLabel;
      decorate(aLabel, *theDef, TopAbs_COMPOUND);
      return aLabel;
    }

    //! Names, colours and layers of every translated entity whose shape is
    //! part of a part.
    void decorateMembers()
    {
      for (Standard_Integer i = 1; i <= myProcess->NbMapped(); ++i)
      {
        const EntityHandle anEntity = EntityHandle::DownCast(myProcess->Mapped(i));
        if (anEntity.IsNull() || anEntity->TypeNumber() == 308 || anEntity->TypeNumber() == 408)
          continue;
        const TopoDS_Shape aShape = TransferBRep::ShapeResult(myProcess->MapItem(i));
        if (aShape.IsNull() || !hasAttributes(*anEntity))
          continue;
        for (const TDF_Label& aPart : myParts)
        {
          TDF_Label aLabel;
          if (XCAFDoc_ShapeTool::GetShape(aPart) == aShape)
            aLabel = aPart;
          else
            aLabel = myShapeTool->AddSubShape(aPart, aShape);
          // A member shared by several definitions is labelled in each of their parts.
          if (!aLabel.IsNull())
            decorate(aLabel, *anEntity, aShape.ShapeType());
        }
      }
    }

    bool hasAttributes(const IGESData_IGESEntity& theEntity) const
    {
      return theEntity.Color() != 0 || theEntity.Level() != 0 || !theEntity.Label().IsEmpty()
          || !IGESToBRep_Structure::Properties(*myModel, theEntity).empty();
    }

    void decorate(const TDF_Label& theLabel, const IGESData_IGESEntity& theEntity, const TopAbs_ShapeEnum theType)
    {
      if (myNames)
      {
        const TCollection_AsciiString aName = nameOf(*myModel, theEntity);
        if (!aName.IsEmpty())
          TDataStd_Name::Set(theLabel, TCollection_ExtendedString(aName, Standard_True));
      }
      Quantity_Color aColour;
      if (myColours && colourOf(*myModel, theEntity, aColour))
      {
        XCAFDoc_ColorType aKind = XCAFDoc_ColorGen;
        if (theType == TopAbs_FACE || theType == TopAbs_SHELL || theType == TopAbs_SOLID || theType == TopAbs_COMPSOLID)
          aKind = XCAFDoc_ColorSurf;
        else if (theType == TopAbs_EDGE || theType == TopAbs_WIRE || theType == TopAbs_VERTEX)
          aKind = XCAFDoc_ColorCurv;
        myColorTool->SetColor(theLabel, aColour, aKind);
      }
      if (myLayers)
      {
        for (const int aLevel : levelsOf(*myModel, theEntity))
        {
          const auto aNamed = myLevelNames.find(aLevel);
          const TCollection_AsciiString aLayer = aNamed != myLevelNames.end() ? aNamed->second
                                                                              : TCollection_AsciiString(aLevel);
          myLayerTool->SetLayer(theLabel, TCollection_ExtendedString(aLayer, Standard_True));
        }
      }
    }

  private:
    quorvane::handle<IGESData_IGESModel> myModel;
    quorvane::handle<Transfer_TransientProcess> myProcess;
    quorvane::handle<XCAFDoc_ShapeTool> myShapeTool;
    quorvane::handle<XCAFDoc_ColorTool> myColorTool;
    quorvane::handle<XCAFDoc_LayerTool> myLayerTool;
    std::vector<TDF_Label> myParts;
    std::map<const IGESData_IGESEntity*, TDF_Label> myDefinitions;
    std::map<int, TCollection_AsciiString> myLevelNames;
  };
}

IGESCAFControl_Reader::IGESCAFControl_Reader()
: XSControl_CafReader(recordedNorm())
{
}

Standard_Integer IGESCAFControl_Reader::NbRootsForTransfer()
{
  if (!myRootsComputed)
  {
    myRootsComputed = Standard_True;
    myRoots.Clear();
    IGESControl_Reader::FillRoots(myWS, myRoots);
  }
  return myRoots.Length();
}

Standard_Boolean IGESCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                                 const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const quorvane::handle<IGESData_IGESModel> aModel = IGESModel();
  if (theDocument.IsNull() || aModel.IsNull())
    return Standard_False;
  ClearShapes();
  TransferRoots(theProgress);
  if (!theProgress.IsNull() && theProgress->UserBreak())
    return Standard_False;
  const quorvane::handle<Transfer_TransientProcess> aProcess = myWS->TransferReader()->TransientProcess();
  if (aProcess.IsNull())
    return Standard_False;
  std::vector<std::pair<EntityHandle, TopoDS_Shape>> aRoots;
  for (Standard_Integer i = 1; i <= NbRootsForTransfer(); ++i)
  {
    const EntityHandle anEntity = EntityHandle::DownCast(RootForTransfer(i));
    const TopoDS_Shape aShape = TransferBRep::ShapeResult(aProcess, anEntity);
    if (!aShape.IsNull())
      aRoots.emplace_back(anEntity, aShape);
  }
  if (aRoots.empty())
    return Standard_False;
  DocumentFiller aFiller(theDocument, aModel, aProcess);
  aFiller.myNames = GetNameMode();
  aFiller.myColours = GetColorMode();
  aFiller.myLayers = GetLayerMode();
  return !aFiller.Fill(aRoots).IsNull();
}
