#include "ZelvoraBatch_Conversion.h"
#include "ZelvoraBatch_Picture.h"

#include <CmdApplyOption.h>
#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <CmdSaveScreenshot.h>
#include <FileFormat.h>
#include <ShapeMeshing.h>
#include <Tools.h>
#include <VelkDefaultStyle.h>
#include <VelkViewer.h>
#include <ZelDocument.h>
#include <ZelDocumentExplorer.h>
#include <ZelExport.h>
#include <ZelImport.h>
#include <ZelImportExport.h>
#include <folder/ZelImportFolder.h>

#include <AIS_InteractiveContext.hxx>
#include <VelkContext.h>

#include <Bnd_Box.hxx>
#include <V3d_View.hxx>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <RWMesh_CafReaderStatusEx.hxx>
#include <OSD_StageTimes.hxx>
#include <OSD_Timer.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <QImage>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The watermarks live in this static library: the resources must be
// registered by name from code the program links, once.
static void initWatermarkResources()
{
  static const bool isRegistered = []() {
    Q_INIT_RESOURCE(watermarks);
    return true;
  }();
  (void)isRegistered;
}

namespace ZelvoraBatch
{
  namespace
  {
    bool hasFlag(const int theFormat, const uint32_t theFlag)
    {
      return Tools::HasFlags(theFormat, theFlag);
    }

    //! General notation, six significant digits.
    std::string formatNumber(const double theValue)
    {
      char aBuffer[64];
      std::snprintf(aBuffer, sizeof(aBuffer), "%g", theValue);
      return aBuffer;
    }

    bool endsWith(const TCollection_AsciiString& thePath, const char* theSuffix)
    {
      return thePath.EndsWith(theSuffix);
    }

    //! Image outputs named by a suffix that no format claims.
    bool isImageName(const TCollection_AsciiString& thePath)
    {
      return endsWith(thePath, ".jpg") || endsWith(thePath, ".png") || endsWith(thePath, ".bmp");
    }

    //! The message of an exception being handled, for a failed file.
    TCollection_AsciiString currentExceptionText()
    {
      try
      {
        throw;
      }
      catch (const Standard_Failure& theFailure)
      {
        return TCollection_AsciiString(theFailure.DynamicType()->Name()) + ": " + theFailure.GetMessageString();
      }
      catch (const std::exception& theError)
      {
        return TCollection_AsciiString(theError.what());
      }
      catch (...)
      {
        return TCollection_AsciiString("unknown exception");
      }
    }
  }

  void ConversionSettings::declareStatics()
  {
    if (!AreStaticsDeclared)
    {
      AreStaticsDeclared = true;
      ZelImportExport::InitStatic();
    }
  }

  Conversion::Conversion(ConversionSettings& theSettings, int theVerbose)
  : mySettings(theSettings), myVerbose(theVerbose)
  {
  }

  Conversion::~Conversion() = default;

  void Conversion::closeLog()
  {
    if (!myLog.IsNull())
    {
      myLog->Close();
    }
  }

  bool Conversion::refuseInputsAsOutputs() const
  {
    // Paths differ through links, "..", hard links: the file itself is compared.
    for (const TCollection_AsciiString& anOutput : mySettings.Outputs)
    {
      struct stat anOutStat;
      if (::stat(anOutput.ToCString(), &anOutStat) != 0)
      {
        continue;
      }
      for (const TCollection_AsciiString& anInput : mySettings.Inputs)
      {
        struct stat anInStat;
        if (::stat(anInput.ToCString(), &anInStat) == 0 && anInStat.st_dev == anOutStat.st_dev
            && anInStat.st_ino == anOutStat.st_ino)
        {
          std::cerr << "Error: Output file '" << anOutput << "' is the input file '" << anInput
                    << "': it is not overwritten" << std::endl;
          return false;
        }
      }
    }
    return true;
  }

  bool ConversionSettings::HasImageOutput() const
  {
    for (const TCollection_AsciiString& aPath : Outputs)
    {
      const int aFormat = int(Tools::FormatFromFileExtension(aPath));
      if (aFormat == 0 ? isImageName(aPath) : hasFlag(aFormat, FileFormatFlags_Image))
      {
        return true;
      }
    }
    return false;
  }

  bool Conversion::classify(std::vector<FileEntry>& theInputs, std::vector<FileEntry>& theOutputs)
  {
    for (const TCollection_AsciiString& aPath : mySettings.Inputs)
    {
      FileEntry anEntry;
      anEntry.Path = aPath;
      anEntry.Format = int(Tools::FormatFromFileContent(aPath));
      if (anEntry.Format == 0 || !hasFlag(anEntry.Format, FileFormatFlags_Import))
      {
        std::cerr << "Error: Input file '" << aPath << "' has unsupported format!" << std::endl;
        return false;
      }
      theInputs.push_back(anEntry);
    }

    for (const TCollection_AsciiString& aPath : mySettings.Outputs)
    {
      FileEntry anEntry;
      anEntry.Path = aPath;
      anEntry.Format = int(Tools::FormatFromFileExtension(aPath));
      if (anEntry.Format == 0)
      {
        if (endsWith(aPath, ".log") || endsWith(aPath, ".txt"))
        {
          if (!myLog.IsNull())
          {
            std::cerr << "Syntax error: single LOG file should be specified" << std::endl;
            return false;
          }
          myLog = new BatchMsgPrinter(aPath);
          if (myVerbose == 1)
          {
            myLog->SetTraceLevel(Message_Trace);
          }
          Message::DefaultMessenger()->AddPrinter(myLog);
          continue;
        }
        if (isImageName(aPath))
        {
          anEntry.Format = FileFormat_PNG;
        }
        else
        {
          std::cerr << "Error: Output file '" << aPath << "' has unsupported format!" << std::endl;
          return false;
        }
      }
      if (!hasFlag(anEntry.Format, FileFormatFlags_Export))
      {
        std::cerr << "Error: Output file '" << aPath << "' has unsupported format!" << std::endl;
        return false;
      }
      theOutputs.push_back(anEntry);
    }
    return true;
  }

  bool Conversion::meshShapes()
  {
    if (myIsMeshed)
    {
      return myIsMeshingOk;
    }
    myIsMeshed = true;
    const OSD_StageTimes aStage("shapes meshed");

    const TopoDS_Shape aCompound = ZelDocument::ShapeListToCompound(myDoc->FreeShapes());
    const ShapeMeshing aMeshing(aCompound, *myStyle, myStyle->HLRAngle());
    if (mySettings.ToClearMesh)
    {
      BRepTools::Clean(aCompound);
    }
    else if (aMeshing.IsMeshed())
    {
      return true;
    }

    const IMeshTools_Parameters& aParams = aMeshing.Parameters();
    const double aDeflection = aMeshing.Deflection();
    std::cout << "[brepmesh Deflection:  " << formatNumber(aDeflection);
    if (aMeshing.IsRelative())
    {
      std::cout << " (rel.: " << formatNumber(myStyle->DeviationCoefficient()) << ")";
    }
    std::cout << " Angle: " << formatNumber(aParams.Angle * 180.0 / 3.141592653589793)
              << " Parallel: " << (aParams.InParallel ? "1" : "0") << " MinSize: " << formatNumber(aParams.MinSize)
              << " InternalVerticesMode: " << (aParams.InternalVerticesMode ? "1" : "0")
              << " ControlSurfaceDeflection: " << (aParams.ControlSurfaceDeflection ? "1" : "0") << "]" << std::endl;
    int aNbOpenWireFaces = 0, aNbCrossingWireFaces = 0;
    try
    {
      QRV_CATCH_SIGNALS
      BRepMesh_IncrementalMesh aMesher(aCompound, aParams);
      aNbOpenWireFaces = aMesher.NbFacesWith(IMeshData_OpenWire);
      aNbCrossingWireFaces = aMesher.NbFacesWith(IMeshData_SelfIntersectingWire);
    }
    catch (const Standard_NotImplemented&)
    {
      // Meshes read from mesh files need no mesher: only B-Rep faces do.
      if (BRepTools::Triangulation(aCompound, aDeflection))
      {
        return true;
      }
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString("Error: the shapes have faces without a triangulation of deflection ")
          + formatNumber(aDeflection).c_str() + ", and the B-Rep mesher is not part of this build",
        Message_Fail, true);
      myIsMeshingOk = false;
      return false;
    }
    catch (...)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: meshing the shapes has failed: ")
                                          + currentExceptionText(),
                                        Message_Fail, true);
      myIsMeshingOk = false;
      return false;
    }

    // Faces meshed over a wire that does not close, or crosses itself, may
    // show holes or overlaps: one line per kind, not one per face.
    const auto aWarnFaces = [](const int theNbFaces, const char* theWhat) {
      if (theNbFaces > 0)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning: ") + theNbFaces
                                            + (theNbFaces == 1 ? " face has " : " faces have ") + theWhat,
                                          Message_Warning, true);
      }
    };
    aWarnFaces(aNbOpenWireFaces, "an open wire: the mesh outputs may have holes there");
    aWarnFaces(aNbCrossingWireFaces, "a self-intersecting wire: the mesh outputs may overlap there");

    // The outputs are still written with the faces that have triangles; the
    // run reports the loss.
    TopTools_IndexedMapOfShape anUnmeshed;
    for (TopExp_Explorer anExp(aCompound, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      if (BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc).IsNull())
      {
        anUnmeshed.Add(anExp.Current().Located(TopLoc_Location()).Oriented(TopAbs_FORWARD));
      }
    }
    if (!anUnmeshed.IsEmpty())
    {
      myHasUnmeshedFaces = true;
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning: ") + anUnmeshed.Extent()
                                          + (anUnmeshed.Extent() == 1 ? " face" : " faces")
                                          + " could not be meshed and will be missing from the mesh outputs",
                                        Message_Warning, true);
    }
    return true;
  }

  Conversion::ReadResult Conversion::readInputs(const std::vector<FileEntry>& theInputs)
  {
    // Outputs are written from everything that was asked for, or not at all:
    // a partial document would replace the earlier outputs with less.
    std::vector<TCollection_AsciiString> anUnread;
    OSD_Timer aTimer;
    aTimer.Start();
    int aNbFolderFiles = 0;
    for (const FileEntry& anInput : theInputs)
    {
      const quorvane::handle<ZelImport> aReader =
        ZelImportExport::NewImportTool(FileFormat(anInput.Format), myDoc, myStyle, -1);
      if (aReader.IsNull())
      {
        std::cerr << "Error: Unable creating a tool for importing file!" << std::endl;
        return ReadResult::NoReader;
      }
      bool isRead = false;
      try
      {
        QRV_CATCH_SIGNALS
        isRead = aReader->perform(anInput.Path, quorvane::handle<Message_ProgressIndicator>(), false);
      }
      catch (...)
      {
        const TCollection_AsciiString aText =
          TCollection_AsciiString("Error: reading file '") + anInput.Path + "' has failed: " + currentExceptionText();
        Message::DefaultMessenger()->Send(aText, Message_Fail, true);
      }
      isRead = isRead && (aReader->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial) == 0;
      if (const ZelImportFolder* aFolder = dynamic_cast<const ZelImportFolder*>(aReader.get()))
      {
        int aNbUnread = 0;
        for (const ZelImportFolder::FileInfo& anEntry : aFolder->FileEntries())
        {
          aNbUnread += anEntry.IsLoaded ? 0 : 1;
        }
        aNbFolderFiles += aFolder->FileEntries().Extent();
        if (aNbUnread > 0)
        {
          Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: ") + aNbUnread + " of "
                                              + aFolder->FileEntries().Extent() + " files in folder '" + anInput.Path
                                              + "' could not be read",
                                            Message_Fail, true);
          isRead = false;
        }
      }
      if (!isRead)
      {
        anUnread.push_back(anInput.Path);
      }
    }
    aTimer.Stop();
    if (aNbFolderFiles >= 2)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("[") + aNbFolderFiles + " files read in "
                                          + formatNumber(aTimer.ElapsedTime()).c_str() + " s]",
                                        Message_Info, true);
    }

    if (!anUnread.empty())
    {
      TCollection_AsciiString aText("Error: nothing is written, as ");
      for (size_t anIndex = 0; anIndex < anUnread.size(); ++anIndex)
      {
        aText += TCollection_AsciiString(anIndex == 0 ? "'" : ", '") + anUnread[anIndex] + "'";
      }
      aText += " could not be read whole";
      Message::DefaultMessenger()->Send(aText, Message_Fail, true);
      return ReadResult::NotRead;
    }
    if (myDoc->FreeShapes().IsEmpty())
    {
      Message::DefaultMessenger()->Send("Error: nothing is written, as the input holds nothing to export", Message_Fail,
                                        true);
      return ReadResult::NotRead;
    }
    return ReadResult::Read;
  }

  int Conversion::Perform(TCollection_AsciiString& theFileToOpen)
  {
    std::vector<FileEntry> anInputs;
    std::vector<FileEntry> anOutputs;
    if (!refuseInputsAsOutputs() || !classify(anInputs, anOutputs))
    {
      return 1;
    }

    mySettings.declareStatics();

    quorvane::handle<TDocStd_Application> anApp;
    try
    {
      QRV_CATCH_SIGNALS
      anApp = ZelDocument::CreateXCAFApp();
    }
    catch (const Standard_Failure& theFailure)
    {
      std::cerr << "Error in creating application " << theFailure.GetMessageString() << std::endl;
      return 1;
    }

    myStyle = new VelkDefaultStyle();
    CmdApplyOption::SetMeshQuality(myStyle, mySettings.MeshQuality);
    myStyle->ChangeMeshParameters().InParallel = true;
    if (mySettings.RelDeflection > 0.0)
    {
      myStyle->SetTypeOfDeflection(Aspect_TOD_RELATIVE);
      myStyle->SetDeviationCoefficient(mySettings.RelDeflection);
    }
    if (mySettings.AbsDeflection > 0.0)
    {
      myStyle->SetTypeOfDeflection(Aspect_TOD_ABSOLUTE);
      myStyle->SetMaximalChordialDeviation(mySettings.AbsDeflection);
    }
    if (mySettings.AngDeflection > 0.0)
    {
      myStyle->SetHLRAngle(mySettings.AngDeflection * M_PI / 180.0);
    }

    myDoc = new ZelDocument(anApp);

    // A failed output does not stop the run, but a batch run reports it in
    // its exit code.
    bool hasFailed = false;
    std::optional<OSD_StageTimes> aReadStage(std::in_place, "inputs read");
    const ReadResult aRead = readInputs(anInputs);
    aReadStage.reset();
    switch (aRead)
    {
      case ReadResult::NoReader:
        return 1;
      case ReadResult::NotRead:
        closeLog();
        return mySettings.IsBatch ? 1 : -1;
      case ReadResult::Read:
        break;
    }

    TCollection_AsciiString aFirstImage;
    for (const FileEntry& anOutput : anOutputs)
    {
      const bool isImage = hasFlag(anOutput.Format, FileFormatFlags_Image);
      const OSD_StageTimes anOutputStage("output meshed and written");
      if ((isImage || !hasFlag(anOutput.Format, FileFormatFlags_BRep)) && !meshShapes())
      {
        hasFailed = true;
        continue;
      }

      if (isImage)
      {
        if (writeImage(anOutput))
        {
          if (aFirstImage.IsEmpty())
          {
            aFirstImage = anOutput.Path;
          }
        }
        else
        {
          hasFailed = true;
        }
        continue;
      }

      const quorvane::handle<ZelExport> aWriter =
        ZelImportExport::NewExportTool(FileFormat(anOutput.Format), myDoc, quorvane::handle<AIS_InteractiveContext>(),
                                       ZelExport::PartsFilter_All);
      if (aWriter.IsNull())
      {
        std::cerr << "Error: Unable creating a tool for exporting file!" << std::endl;
        closeLog();
        return 1;
      }
      aWriter->SetDefaultStyle(myStyle);
      bool isWritten = false;
      try
      {
        QRV_CATCH_SIGNALS
        isWritten = aWriter->Perform(anOutput.Path, quorvane::handle<Message_ProgressIndicator>());
      }
      catch (...)
      {
        const TCollection_AsciiString aText =
          TCollection_AsciiString("Error: writing file '") + anOutput.Path + "' has failed: " + currentExceptionText();
        Message::DefaultMessenger()->Send(aText, Message_Fail, true);
      }
      if (isWritten)
      {
        if (theFileToOpen.IsEmpty())
        {
          theFileToOpen = anOutput.Path;
        }
      }
      else
      {
        hasFailed = true;
      }
    }

    if (theFileToOpen.IsEmpty())
    {
      theFileToOpen = aFirstImage;
    }
    if (myHasUnmeshedFaces)
    {
      hasFailed = true;
    }
    closeLog();
    if (!mySettings.IsBatch)
    {
      return -1;
    }
    return hasFailed ? 1 : 0;
  }

  bool Conversion::buildScene()
  {
    // the pixels are counted before anything is allocated: a frame the
    // machine cannot give is drawn at a lower scale, or refused
    const double aScale = ZelvoraBatch_Picture::FittingScale(mySettings.Width, mySettings.Height,
                                                             mySettings.RenderScale,
                                                             ZelvoraBatch_Picture::AvailableBytes());
    if (aScale <= 0.0)
    {
      const double aMiB = ZelvoraBatch_Picture::PixelBytes(mySettings.Width, mySettings.Height, 1.0) / 1048576.0;
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: an image of ") + mySettings.Width + "x"
                                          + mySettings.Height + " pixels needs "
                                          + formatNumber(std::ceil(aMiB)).c_str()
                                          + " MiB, more memory than this machine can give",
                                        Message_Fail, true);
      return false;
    }
    if (aScale < mySettings.RenderScale)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning: the render scale ")
                                          + formatNumber(mySettings.RenderScale).c_str() + " is lowered to "
                                          + formatNumber(aScale).c_str()
                                          + " so that the image's pixels fit in the memory available",
                                        Message_Warning, true);
    }

#ifdef __GLIBC__
    // the drawing's large buffers (arrays, the driver's copies, frames) are
    // made and freed in turn: each is mapped on its own and given back when
    // freed, rather than left in the heap beside the next one
    ::mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
    myViewer.reset(new VelkViewer());
    const quorvane::handle<VelkDefaultStyle>& aViewStyle = myViewer->DefaultStyle();
    aViewStyle->SetDisablePhong(false);
    aViewStyle->SetPbrShadingMode(2);
    aViewStyle->ChangeRenderingParams().RenderResolutionScale = float(aScale);
    myViewer->setBackgroundMode(VelkViewer::BackgroundMode(mySettings.Background));
    if (!myViewer->initOffscreenViewer(Graphic3d_Vec2i(mySettings.Width, mySettings.Height)))
    {
      myViewer.reset();
      Message::DefaultMessenger()->Send("Error: Unable creating 3D Viewer", Message_Fail, true);
      return false;
    }
    myViewer->setDrawnOnce();

    const quorvane::handle<VelkContext>& aContext = myViewer->Context();
    // nothing is picked in a picture: no selection structures over its triangles
    aContext->SetAutoActivateSelection(Standard_False);
    aContext->SetCafSelMode(CafShapePrs::CafSelMode_None);
    aContext->SetDisplayMode(3, Standard_False);
    aViewStyle->SetShowMaterials(true);
    aViewStyle->SetShowTextures(true);
    displayLeaves(*aContext);
    aContext->PendingUpdatePerform();
    return fitScene();
  }

  void Conversion::displayLeaves(VelkContext& theContext)
  {
    const TDF_LabelSequence aRoots = myDoc->FreeShapes();
    const CafShapeStyle& aDocStyle = myDoc->DefaultStyle();
    for (ZelDocumentExplorer anExp(myDoc->Document(), aRoots, ZelDocumentExplorer::OnlyLeafNodes, CafShapeStyle());
         anExp.More(); anExp.Next())
    {
      const ZelDocumentNode& aNode = anExp.Current();
      const quorvane::handle<CafLabel> aLabel =
        makeCafLabel(aNode, new TCollection_HAsciiString(aNode.Id));
      if (!aLabel->Style.IsSetColorSurf())
      {
        const quorvane::handle<XCAFDoc_VisMaterial>& aMaterial = aLabel->Style.Material();
        aLabel->Style.SetColorSurf(!aMaterial.IsNull() && (aMaterial->HasPbrMaterial() || aMaterial->HasCommonMaterial())
                                     ? aMaterial->BaseColor()
                                     : aDocStyle.GetColorSurfRGBA());
      }
      if (!aLabel->Style.IsSetColorCurv())
      {
        aLabel->Style.SetColorCurv(aDocStyle.GetColorCurv());
      }
      const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel->RefLabel);
      if (!aShape.IsNull())
      {
        theContext.EntityDisplay(new CafShapeOwner(aLabel, aShape, 5));
      }
    }
  }

  bool Conversion::fitScene()
  {
    const quorvane::handle<V3d_View>& aView = myViewer->View();
    const Bnd_Box aBox = aView->View()->MinMaxValues(Standard_False);
    if (!ZelvoraBatch_Picture::IsDrawable(aBox))
    {
      myViewer.reset();
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString("Error: the model has coordinates beyond ")
          + formatNumber(ZelvoraBatch_Picture::THE_MAX_COORDINATE).c_str() + ", which images cannot draw",
        Message_Fail, true);
      return false;
    }
    // a point or a tiny part is fitted with the minimum extent, so that it fills the picture
    aView->FitMinMax(aView->Camera(), ZelvoraBatch_Picture::FittedBox(aBox), 0.01,
                     ZelvoraBatch_Picture::THE_MIN_ABSOLUTE_EXTENT);
    return true;
  }

  bool Conversion::writeImage(const FileEntry& theOutput)
  {
    if (myViewer == nullptr && !myIsViewerRefused && !buildScene())
    {
      // said once for the run, by buildScene
      myIsViewerRefused = true;
    }
    if (myViewer == nullptr)
    {
      return false;
    }
    initWatermarkResources();
    const QImage aWatermark(mySettings.Width > 512 ? ":/images/qrv_watermark@200.png"
                                                   : ":/images/qrv_watermark@100.png");
    return CmdSaveScreenshot::PerformDump(myViewer->View(), theOutput.Path,
                                          NCollection_Vec2<int>(mySettings.Width, mySettings.Height), aWatermark)
        == 0;
  }
}
