// The steps of ZelImportShape that need no translator: the kernel's B-Rep
// files, its XCAF documents and the light sources such documents store.

#include <exchange/ZelImportShape.h>

#include <ZelDocument.h>
#include <ZelLightsConfig.h>

#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BinTools.hxx>
#include <Graphic3d_CLight.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <OSD_Timer.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_RealArray.hxx>
#include <XCAFDoc_Color.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <cmath>

namespace
{
  const char* const THE_LIGHTS_ENTRY = "0:1:6:1";

  //! Status texts of TDocStd_Application::Open, indexed by status.
  const char* const THE_OPEN_STATUS_TEXTS[] = {
    "",
    "No driver available",
    "Unknown file driver",
    "Open error",
    "Unknown version",
    "Unknown schema",
    "No document",
    "Extension failure",
    "Wrong stream mode",
    "Format failure",
    "Type failure",
    "Type not found in schema",
    "Unrecognized file format",
    "Make failure",
    "Permission denied",
    "Driver failure",
    "Already retrieved and modified",
    "Already retrieved",
    "Unknown document",
    "Wrong resource",
    "Reader exception",
    "No model",
  };

  const char* openStatusText(const int theStatus)
  {
    const int aNbTexts = int(sizeof(THE_OPEN_STATUS_TEXTS) / sizeof(THE_OPEN_STATUS_TEXTS[0]));
    return theStatus >= 1 && theStatus < aNbTexts ? THE_OPEN_STATUS_TEXTS[theStatus] : "UNKNOWN ERROR";
  }

  bool isUserBreak(const quorvane::handle<Message_ProgressIndicator>& theProgress)
  {
    return !theProgress.IsNull() && theProgress->UserBreak();
  }

  float srgbToLinear(const float theValue)
  {
    return theValue <= 0.04045f ? theValue / 12.92f : std::pow((theValue + 0.055f) / 1.055f, 2.4f);
  }

  //! Documents written before visual materials existed stored sRGB colours.
  void linearizeOldColors(const quorvane::handle<TDocStd_Document>& theDoc, const TCollection_AsciiString& thePath)
  {
    const TDF_Label aMatLabel = XCAFDoc_DocumentTool::VisMaterialLabel(theDoc->Main());
    if (aMatLabel.IsAttribute(XCAFDoc_VisMaterialTool::GetID()))
      return;
    TDF_LabelSequence aColorLabels;
    XCAFDoc_DocumentTool::ColorTool(theDoc->Main())->GetColors(aColorLabels);
    for (const TDF_Label& aLabel : aColorLabels)
    {
      quorvane::handle<XCAFDoc_Color> aColorAttr;
      if (!aLabel.FindAttribute(XCAFDoc_Color::GetID(), aColorAttr))
        continue;
      const Quantity_ColorRGBA& anOld = aColorAttr->GetColorRGBA();
      const Quantity_Color aLinear(srgbToLinear(float(anOld.GetRGB().Red())), srgbToLinear(float(anOld.GetRGB().Green())),
                                   srgbToLinear(float(anOld.GetRGB().Blue())), Quantity_TOC_RGB);
      aColorAttr->Set(Quantity_ColorRGBA(aLinear, anOld.Alpha()));
    }
    if (!aColorLabels.IsEmpty())
      Message::DefaultMessenger()->Send("sRGB -> linear RGB conversion has been done on reading old XBF document\n" + thePath,
                                        Message_Trace);
  }

  //! Lets an opened document go without leaving anything in its application.
  void discardDocument(const quorvane::handle<TDocStd_Application>& theApp, const quorvane::handle<TDocStd_Document>& theDoc)
  {
    if (theDoc.IsNull())
      return;
    if (theDoc->HasOpenCommand())
      theDoc->AbortCommand();
    theDoc->Main().Root().ForgetAllAttributes(true);
    theApp->Close(theDoc);
  }

  //! One stored light record; null with a warning sent when it is refused.
  quorvane::handle<Graphic3d_CLight> readLight(const TDataStd_RealArray& theArray)
  {
    const quorvane::handle<Graphic3d_CLight> aNull;
    if (theArray.Length() != 17)
    {
      Message::DefaultMessenger()->Send("Warning - skipping light of unknown type", Message_Warning);
      return aNull;
    }
    const int aLower = theArray.Lower();
    const auto aValue = [&](const int thePos) { return theArray.Value(aLower + thePos); };
    const int aType = int(aValue(0));
    const bool isHeadlight = int(aValue(1)) == 1;
    NCollection_Vec3<float> aColor(float(aValue(2)), float(aValue(3)), float(aValue(4)));
    const gp_XYZ aPosition(aValue(5), aValue(6), aValue(7));
    gp_XYZ aDirection(aValue(8), aValue(9), aValue(10));
    const float aConstAtten = float(aValue(11));
    const float aLinearAtten = float(aValue(12));
    const float anAngle = float(aValue(13));
    const float aConcentration = float(aValue(14));
    const float anIntensity = float(aValue(15));
    const float aSmoothness = float(aValue(16));
    if (unsigned(aType) > unsigned(Graphic3d_TOLS_SPOT))
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning - skipping light of unknown type") + aType,
                                        Message_Warning);
      return aNull;
    }
    if (aColor.Modulus() > 1.0f)
      aColor /= aColor.Modulus();
    const double aDirLength = aDirection.Modulus();
    if (aDirLength > 0.0)
      aDirection /= aDirLength;

    const auto refuse = [&](const char* theWhy) {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning - skipping invalid light, ") + theWhy, Message_Warning);
      return aNull;
    };
    const bool isBadAttenuation = aConstAtten < 0.0f || aLinearAtten < 0.0f || aConstAtten + aLinearAtten == 0.0f;
    try
    {
      const quorvane::handle<Graphic3d_CLight> aLight = new Graphic3d_CLight(Graphic3d_TypeOfLightSource(aType));
      aLight->SetHeadlight(isHeadlight);
      aLight->SetColor(Quantity_Color(aColor.r(), aColor.g(), aColor.b(), Quantity_TOC_RGB));
      aLight->SetIntensity(anIntensity);
      switch (aType)
      {
        case Graphic3d_TOLS_DIRECTIONAL:
          if (aDirLength < 1.0)
            return refuse("wrong direction");
          if (aSmoothness < 0.0f || aSmoothness > 1.5707964f)
            return refuse("wrong smoothness angle");
          aLight->SetDirection(gp_Dir(aDirection));
          aLight->SetSmoothAngle(aSmoothness);
          break;
        case Graphic3d_TOLS_POSITIONAL:
          if (isBadAttenuation)
            return refuse("wrong attenuation coefficients");
          if (aSmoothness < 0.0f)
            return refuse("wrong smoothness radius");
          aLight->SetPosition(gp_Pnt(aPosition));
          aLight->SetAttenuation(aConstAtten, aLinearAtten);
          aLight->SetSmoothRadius(aSmoothness);
          break;
        case Graphic3d_TOLS_SPOT:
          if (aDirLength < 1.0)
            return refuse("wrong direction");
          if (isBadAttenuation)
            return refuse("wrong attenuation coefficients");
          if (!(anAngle > 0.0f) || !(anAngle < 3.1415927f))
            return refuse("wrong spot angle");
          if (aConcentration < 0.0f || aConcentration > 1.0f)
            return refuse("wrong spot concentration");
          if (aSmoothness < 0.0f)
            return refuse("wrong smoothness radius");
          aLight->SetPosition(gp_Pnt(aPosition));
          aLight->SetDirection(gp_Dir(aDirection));
          aLight->SetAttenuation(aConstAtten, aLinearAtten);
          aLight->SetAngle(anAngle);
          aLight->SetConcentration(aConcentration);
          aLight->SetSmoothRadius(aSmoothness);
          break;
        default:
          break;
      }
      return aLight;
    }
    catch (const Standard_Failure& theFailure)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning - skipping invalid light ")
                                          + theFailure.GetMessageString(),
                                        Message_Warning);
    }
    return aNull;
  }
}

bool ZelImportShape::importBREP(const TCollection_AsciiString& thePath,
                                const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                const bool theIsBinary)
{
  OSD_Timer aTimer;
  aTimer.Start();
  try
  {
    TopoDS_Shape aShape;
    const bool isRead = theIsBinary ? BinTools::Read(aShape, thePath)
                                    : BRepTools::Read(aShape, thePath, BRep_Builder(), theProgress);
    if (!isRead || aShape.IsNull())
    {
      if (!isUserBreak(theProgress))
        Message::DefaultMessenger()->Send("Error occurred reading BREP file!\n" + thePath, Message_Fail);
      return false;
    }
    XCAFDoc_DocumentTool::ShapeTool(myDocument->Document()->Main())->AddShape(aShape, true, true);
    Message::DefaultMessenger()->Send("File " + thePath + "\n[loaded in " + TCollection_AsciiString(aTimer.ElapsedTime()) + " s]",
                                      Message_Info);
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send("Exception raised during BREP import\n[" + TCollection_AsciiString(theFailure.GetMessageString())
                                        + "]\n" + thePath,
                                      Message_Fail);
  }
  return false;
}

bool ZelImportShape::importXBF(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const TCollection_AsciiString aFormatName = myFormat == FileFormat_XmlXCAF ? "XmlXCAF" : "BinXCAF";
  const quorvane::handle<ZelDocument> aDoc = myDocument;
  if (aDoc->Application().IsNull())
    return false;

  OSD_Timer aTimer;
  aTimer.Start();
  Message_ProgressSentry aScope(theProgress, aFormatName + " file reading", 0, 1, 1);
  aScope.Show();

  quorvane::handle<TDocStd_Application> anApp = aDoc->Application();
  quorvane::handle<TDocStd_Document> anOpened;
  // A document that already holds something is merged into, through an
  // application of its own, so the opened one never replaces it.
  const bool isSeparate = aDoc->HasMeshData() || aDoc->HasShapes();
  try
  {
    if (isSeparate)
    {
      try
      {
        QRV_CATCH_SIGNALS
        anApp = ZelDocument::CreateXCAFApp();
      }
      catch (const Standard_Failure& theFailure)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("Error in creating application")
                                            + theFailure.GetMessageString(),
                                          Message_Fail);
        return false;
      }
    }

    const PCDM_ReaderStatus aStatus = anApp->Open(TCollection_ExtendedString(thePath.ToCString(), true), anOpened, theProgress);
    if (aStatus != PCDM_RS_OK || anOpened.IsNull())
    {
      Message::DefaultMessenger()->Send("Error occurred during " + aFormatName + " import: " + openStatusText(int(aStatus))
                                          + ".\n" + thePath,
                                        Message_Fail);
      return false;
    }
    linearizeOldColors(anOpened, thePath);

    if (isSeparate)
    {
      TDF_LabelSequence aRoots;
      XCAFDoc_DocumentTool::ShapeTool(anOpened->Main())->GetFreeShapes(aRoots);
      for (const TDF_Label& aRoot : aRoots)
        ZelDocument::cloneLabel(aDoc->Document(), aRoot, TopLoc_Location());
      discardDocument(anApp, anOpened);
    }
    else
    {
      aDoc->AdoptDocument(anOpened);
    }
    aScope.Next();
    Message::DefaultMessenger()->Send("File " + thePath + "\n[loaded in " + TCollection_AsciiString(aTimer.ElapsedTime()) + " s]",
                                      Message_Info);
    return true;
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send("Exception raised during " + aFormatName + " import\n["
                                        + theFailure.GetMessageString() + "]\n" + thePath,
                                      Message_Fail);
    if (isSeparate)
      discardDocument(anApp, anOpened);
  }
  return false;
}

void ZelImportShape::importLights()
{
  const quorvane::handle<TDocStd_Document>& aXcafDoc = myDocument->Document();
  TDF_Label aLightsLabel;
  TDF_Tool::Label(aXcafDoc->GetData(), THE_LIGHTS_ENTRY, aLightsLabel, false);
  if (aLightsLabel.IsNull())
    return;

  const quorvane::handle<ZelLightsConfig> aConfig = new ZelLightsConfig();
  for (TDF_ChildIterator aChildIter(aLightsLabel, false); aChildIter.More(); aChildIter.Next())
  {
    quorvane::handle<TDataStd_RealArray> anArray;
    if (!aChildIter.Value().FindAttribute(TDataStd_RealArray::GetID(), anArray))
      continue;
    const quorvane::handle<Graphic3d_CLight> aLight = readLight(*anArray);
    if (aLight.IsNull())
      continue;
    aConfig->Lights.Add(aLight);
    Message::DefaultMessenger()->Send("Imported light source " + ZelLightsConfig::LightToString(*aLight), Message_Trace);
  }
  if (aConfig->Lights.Extent() > 0)
    myDocument->Lights().Append(aConfig);
}
