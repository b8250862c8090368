#include <StepRead_Assembly.hxx>

#include <Interface_Static.hxx>
#include <StepRead_ExternalFiles.hxx>
#include <StepRead_Products.pxx>
#include <StepRead_Properties.hxx>
#include <StepRead_Styles.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TransferBRep.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <filesystem>
#include <map>
#include <memory>

namespace
{
  using StepRead_Fields::Entity;

  //! What one import shares across the files it reads: the external
  //! files' parts, by path, so a file used twice is read once.
  struct Import
  {
    quorvane::handle<TDocStd_Document> Document;
    quorvane::handle<XCAFDoc_ShapeTool> ShapeTool;
    std::map<std::string, std::vector<TDF_Label>> ExternalRoots;
    //! One part per root: the shapes of external files, by path, and the
    //! translations of those files, kept until their styles and properties
    //! can find the parts holding their shapes.
    std::map<std::string, TopoDS_Shape> ExternalShapes;
    std::vector<std::unique_ptr<StepRead_Context>> ExternalContexts;
    Standard_Integer Level = 1;
  };

  std::string canonicalKey(const TCollection_AsciiString& thePath)
  {
    std::error_code anError;
    return std::filesystem::weakly_canonical(std::filesystem::path(thePath.ToCString()), anError).string();
  }

  bool hasGeometry(const TopoDS_Shape& theShape)
  {
    for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX })
    {
      if (!theShape.IsNull() && TopExp_Explorer(theShape, aType).More())
        return true;
    }
    return false;
  }

  void setName(const TDF_Label& theLabel, const TCollection_AsciiString& theName)
  {
    if (!theLabel.IsNull() && !theName.IsEmpty())
      TDataStd_Name::Set(theLabel, TCollection_ExtendedString(theName.ToCString(), Standard_True));
  }

  std::vector<TDF_Label> readModel(Import& theImport, StepRead_Context& theContext, StepRead_ExternalFiles& theFiles);
  TopoDS_Shape wholeModelShape(Import& theImport, StepRead_Context& theContext, StepRead_ExternalFiles& theFiles);

  //! What theRead makes of the file a product's geometry is in, each file
  //! read once (theCache, by path); theRead is given the file's translation
  //! and the files it may refer to in turn. Empty (with a warning or fail
  //! from the loader) when the file cannot be read.
  template <typename Result, typename Read>
  Result readExternal(std::map<std::string, Result>& theCache, const StepRead_Products::Product& theProduct,
                      StepRead_Context& theContext, StepRead_ExternalFiles& theFiles, Read&& theRead)
  {
    const std::string aKey = canonicalKey(theFiles.Path(theProduct.ExternalFile));
    const auto aKnown = theCache.find(aKey);
    if (aKnown != theCache.end())
      return aKnown->second;
    const quorvane::handle<StepData_StepModel> aModel =
      theFiles.Load(theProduct.ExternalFile, theProduct.Definition, theContext);
    if (aModel.IsNull())
      return Result();
    StepRead_ExternalFiles aFiles(theFiles.Folder(), theFiles.Seen(), theFiles.Depth() + 1);
    const Result aResult = theRead(std::make_unique<StepRead_Context>(aModel, theContext.Process(), nullptr), aFiles);
    theCache[aKey] = aResult;
    return aResult;
  }

  //! The parts of the file a product's geometry is in.
  std::vector<TDF_Label> externalParts(Import& theImport, const StepRead_Products::Product& theProduct,
                                       StepRead_Context& theContext, StepRead_ExternalFiles& theFiles)
  {
    return readExternal(theImport.ExternalRoots, theProduct, theContext, theFiles,
                        [&](std::unique_ptr<StepRead_Context> theExternal, StepRead_ExternalFiles& theNested) {
                          std::vector<TDF_Label> aRoots = readModel(theImport, *theExternal, theNested);
                          if (!theContext.UserBreak())
                          {
                            StepRead_Styles::Fill(theImport.Document, *theExternal);
                            StepRead_Properties::Fill(theImport.Document, *theExternal);
                          }
                          return aRoots;
                        });
  }

  //! One part per root: the shape of the file a product's geometry is in,
  //! its own external parts placed inside. Its translation is kept until
  //! the part holding the shape exists, for its styles and properties.
  TopoDS_Shape externalShape(Import& theImport, const StepRead_Products::Product& theProduct,
                             StepRead_Context& theContext, StepRead_ExternalFiles& theFiles)
  {
    return readExternal(theImport.ExternalShapes, theProduct, theContext, theFiles,
                        [&](std::unique_ptr<StepRead_Context> theExternal, StepRead_ExternalFiles& theNested) {
                          const TopoDS_Shape aShape = wholeModelShape(theImport, *theExternal, theNested);
                          theImport.ExternalContexts.push_back(std::move(theExternal));
                          return aShape;
                        });
  }

  //! One part per root: the roots of a model with their components (and
  //! the external files' geometry) placed; one shape, or a compound of them.
  TopoDS_Shape wholeModelShape(Import& theImport, StepRead_Context& theContext, StepRead_ExternalFiles& theFiles)
  {
    StepRead_Products aProducts(theContext);
    const auto anExternal = [&](const StepRead_Products::Product& theProduct) {
      return theProduct.ExternalFile.IsEmpty() ? TopoDS_Shape()
                                               : externalShape(theImport, theProduct, theContext, theFiles);
    };
    aProducts.TranslateAhead(aProducts.Roots().empty() ? aProducts.FreeRepresentations()
                                                       : aProducts.ProductRepresentations());
    std::vector<TopoDS_Shape> aShapes;
    for (const Entity& aRoot : aProducts.Roots())
    {
      const TopoDS_Shape aShape = aProducts.WholeShape(aRoot, anExternal);
      if (aShape.IsNull())
        continue;
      TransferBRep::SetShapeResult(theContext.Process(), aRoot, aShape);
      aShapes.push_back(aShape);
    }
    if (aProducts.Roots().empty())
    {
      for (const Entity& aRepresentation : aProducts.FreeRepresentations())
      {
        const TopoDS_Shape aShape = aProducts.RepresentationShape(aRepresentation);
        if (!aShape.IsNull())
          aShapes.push_back(aShape);
      }
    }
    return StepRead_Products::OneOrCompound(aShapes);
  }

  //! The labels of a model's products, components placed and named; the
  //! root labels in model order.
  std::vector<TDF_Label> readModel(Import& theImport, StepRead_Context& theContext, StepRead_ExternalFiles& theFiles)
  {
    StepRead_Products aProducts(theContext);
    const quorvane::handle<XCAFDoc_ShapeTool>& aTool = theImport.ShapeTool;
    std::vector<TDF_Label> aRoots;

    if (aProducts.Roots().empty())
    {
      const std::vector<Entity> aFree = aProducts.FreeRepresentations();
      aProducts.TranslateAhead(aFree);
      for (const Entity& aRepresentation : aFree)
      {
        const TopoDS_Shape aShape = aProducts.RepresentationShape(aRepresentation);
        if (aShape.IsNull())
          continue;
        const TDF_Label aLabel = aTool->AddShape(aShape, Standard_False);
        setName(aLabel, StepRead_Fields::Text(StepRead_Products::RepresentationPart(aRepresentation), 1));
        aRoots.push_back(aLabel);
      }
      return aRoots;
    }

    aProducts.TranslateAhead(aProducts.ProductRepresentations());
    if (theImport.Level == 4)
    {
      const auto anExternal = [&](const StepRead_Products::Product& theProduct) {
        return theProduct.ExternalFile.IsEmpty() ? TopoDS_Shape()
                                                 : externalShape(theImport, theProduct, theContext, theFiles);
      };
      for (const Entity& aRoot : aProducts.Roots())
      {
        const TopoDS_Shape aShape = aProducts.WholeShape(aRoot, anExternal);
        if (aShape.IsNull())
          continue;
        const TDF_Label aLabel = aTool->AddShape(aShape, Standard_False);
        setName(aLabel, aProducts.Find(aRoot)->Name);
        TransferBRep::SetShapeResult(theContext.Process(), aRoot, aShape);
        aRoots.push_back(aLabel);
      }
      // The external files' colours and properties, now that the parts
      // holding their shapes exist.
      for (const std::unique_ptr<StepRead_Context>& aContext : theImport.ExternalContexts)
      {
        if (theContext.UserBreak())
          break;
        StepRead_Styles::Fill(theImport.Document, *aContext);
        StepRead_Properties::Fill(theImport.Document, *aContext);
      }
      theImport.ExternalContexts.clear();
      return aRoots;
    }

    // Post-order over the tree, cycles already cut: a product's label is
    // made once its components' are.
    std::map<const StepData_Entity*, TDF_Label> aLabels;
    std::vector<std::pair<std::pair<const StepData_Entity*, TDF_Label>, const StepRead_Products::Occurrence*>> aUsages;
    for (const Entity& aRoot : aProducts.Roots())
    {
      std::vector<std::pair<Entity, bool>> aStack { { aRoot, false } };
      while (!aStack.empty() && !theContext.UserBreak())
      {
        const auto [aDefinition, isExpanded] = aStack.back();
        if (aLabels.count(aDefinition.get()) != 0)
        {
          aStack.pop_back();
          continue;
        }
        const StepRead_Products::Product& aProduct = *aProducts.Find(aDefinition);
        if (!isExpanded)
        {
          aStack.back().second = true;
          for (const StepRead_Products::Occurrence& anOccurrence : aProduct.Components)
            aStack.emplace_back(anOccurrence.Child, false);
          continue;
        }
        aStack.pop_back();

        const TopoDS_Shape anOwn = aProducts.OwnShape(aProduct);
        std::vector<TDF_Label> anExternal;
        bool isMissing = false;
        if (!aProduct.ExternalFile.IsEmpty() && !hasGeometry(anOwn))
        {
          anExternal = externalParts(theImport, aProduct, theContext, theFiles);
          isMissing = anExternal.empty();
        }
        std::vector<const StepRead_Products::Occurrence*> aKept;
        for (const StepRead_Products::Occurrence& anOccurrence : aProduct.Components)
        {
          if (!aLabels[anOccurrence.Child.get()].IsNull())
            aKept.push_back(&anOccurrence);
        }

        TDF_Label aLabel;
        if (aKept.empty() && anExternal.size() == 1 && !hasGeometry(anOwn))
        {
          aLabel = anExternal.front();
        }
        else if (aKept.empty() && anExternal.empty())
        {
          // Products without geometry stay as empty parts when the
          // structure is asked for, or when their file is missing.
          if (hasGeometry(anOwn))
            aLabel = aTool->AddShape(anOwn, Standard_False);
          else if (theImport.Level == 3 || isMissing)
            aLabel = aTool->NewShape();
          setName(aLabel, aProduct.Name);
        }
        else
        {
          aLabel = aTool->NewShape();
          setName(aLabel, aProduct.Name);
          if (hasGeometry(anOwn))
          {
            const TDF_Label aPart = aTool->AddShape(anOwn, Standard_False);
            setName(aPart, aProduct.Name);
            aTool->AddComponent(aLabel, aPart, TopLoc_Location());
          }
          for (const TDF_Label& aPart : anExternal)
            aTool->AddComponent(aLabel, aPart, TopLoc_Location());
          for (const StepRead_Products::Occurrence* anOccurrence : aKept)
          {
            const TDF_Label aComponent =
              aTool->AddComponent(aLabel, aLabels[anOccurrence->Child.get()], TopLoc_Location(anOccurrence->Placement));
            setName(aComponent, anOccurrence->Name);
            aUsages.push_back({ { anOccurrence->Usage.get(), aComponent }, anOccurrence });
          }
        }
        aLabels[aDefinition.get()] = aLabel;
      }
      if (!aLabels[aRoot.get()].IsNull())
        aRoots.push_back(aLabels[aRoot.get()]);
    }
    aTool->UpdateAssemblies();

    // Products and occurrences keep their shapes in the transfer, so that
    // styles and properties find their labels.
    for (const auto& aLabel : aLabels)
    {
      const StepRead_Products::Product* aProduct = aProducts.Find(Entity(const_cast<StepData_Entity*>(aLabel.first)));
      if (!aLabel.second.IsNull() && aProduct != nullptr)
        TransferBRep::SetShapeResult(theContext.Process(), aProduct->Definition, XCAFDoc_ShapeTool::GetShape(aLabel.second));
    }
    for (const auto& aUsage : aUsages)
      TransferBRep::SetShapeResult(theContext.Process(), aUsage.second->Usage, XCAFDoc_ShapeTool::GetShape(aUsage.first.second));
    return aRoots;
  }
}

Standard_Boolean StepRead_Assembly::Fill(const quorvane::handle<TDocStd_Document>& theDocument, StepRead_Context& theContext)
{
  if (theDocument.IsNull() || theContext.Model().IsNull())
    return Standard_False;
  Import anImport;
  anImport.Document = theDocument;
  anImport.ShapeTool = XCAFDoc_DocumentTool::ShapeTool(theDocument->Main());
  anImport.Level = Interface_Static::IVal("read.step.assembly.level");

  // The referencing file's path, when the reader gave it.
  TCollection_AsciiString aFolder;
  std::set<std::string> aSeen;
  quorvane::handle<Standard_Transient> aPath;
  if (!theContext.Process().IsNull()
      && theContext.Process()->GetContext(THE_FILE_CONTEXT, QRV_TYPE(TCollection_HAsciiString), aPath))
  {
    const std::filesystem::path aFile(quorvane::handle<TCollection_HAsciiString>::DownCast(aPath)->ToCString());
    std::error_code anError;
    aSeen.insert(std::filesystem::weakly_canonical(aFile, anError).string());
    aFolder = aFile.parent_path().string().c_str();
    if (aFolder.IsEmpty())
      aFolder = ".";
  }
  StepRead_ExternalFiles aFiles(aFolder, aSeen);

  const std::vector<TDF_Label> aRoots = readModel(anImport, theContext, aFiles);
  for (const TDF_Label& aRoot : aRoots)
  {
    if (hasGeometry(XCAFDoc_ShapeTool::GetShape(aRoot)))
      return !theContext.UserBreak();
  }
  return Standard_False;
}
