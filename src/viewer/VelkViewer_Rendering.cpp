#include "VelkViewer.h"

#include <VelkTrihedron.h>
#include <VelkViewCube.h>

#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_CView.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TColStd_SequenceOfInteger.hxx>

#include <cfloat>
#include <cmath>

namespace
{
  //! The ray-tracing fall-back messages reach the user whatever the printer's level.
  const Message_Gravity THE_POPUP_GRAVITY = Message_Gravity(-1);

  const char* const THE_RAYTRACE_MESSAGES[3] = {
    "Installed hardware does not support features for Ray-Tracing.\nTemporarily switching to Rasterization...",
    "Installed hardware does not support Texturing in Ray-Tracing.\nTemporarily switching to Rasterization...",
    "Nodal colors are not supported by Ray-Tracing.\nTemporarily switching to Rasterization..."};

  const double THE_DEG_TO_RAD = M_PI / 180.0;
} // namespace

bool VelkViewer::setBackgroundMode(BackgroundMode theMode)
{
  const bool isChanged = theMode != myBackgroundMode && !myView.IsNull();
  myBackgroundMode = theMode;

  Quantity_Color aColor(Quantity_NOC_BLACK);
  Quantity_Color aGradFrom(Quantity_NOC_BLACK), aGradTo(Quantity_NOC_BLACK);
  Aspect_GradientFillMethod aMethod = Aspect_GFM_NONE;
  switch (theMode)
  {
    case BackgroundMode_Dark:
    case BackgroundMode_CubeMap:
      aColor = Quantity_Color(Quantity_NOC_GRAY15);
      break;
    case BackgroundMode_Gradient:
      aColor = Quantity_Color(Quantity_NOC_WHITE);
      aGradFrom = Quantity_Color(0.34, 0.37, 0.41, Quantity_TOC_RGB);
      aGradTo = Quantity_Color(0.81, 0.85, 0.87, Quantity_TOC_RGB);
      aMethod = Aspect_GFM_VER;
      break;
    case BackgroundMode_White:
      aColor = Quantity_Color(Quantity_NOC_WHITE);
      break;
    default:
      break;
  }
  if (aMethod == Aspect_GFM_NONE)
    aGradFrom = aGradTo = aColor;

  if (!myViewer.IsNull())
  {
    myViewer->SetDefaultBackgroundColor(aColor);
    myViewer->SetDefaultBgGradientColors(aGradFrom, aGradTo, aMethod);
  }
  if (!myView.IsNull())
  {
    // the kernel's setters invalidate the view: an unchanged background costs no redraw
    if (!myView->BackgroundColor().IsEqual(aColor))
      myView->SetBackgroundColor(aColor);
    Quantity_Color aViewFrom, aViewTo;
    myView->GradientBackground().Colors(aViewFrom, aViewTo);
    if (myView->GradientBackgroundStyle() != aMethod || !aViewFrom.IsEqual(aGradFrom) || !aViewTo.IsEqual(aGradTo))
      myView->SetBgGradientColors(aGradFrom, aGradTo, aMethod, Standard_False);
    if (!myView->BackgroundCubeMap().IsNull())
      myView->SetBackgroundCubeMap(quorvane::handle<Graphic3d_CubeMap>(), Standard_True, Standard_False);
    if (isChanged)
      myView->Invalidate();
  }
  return isChanged;
}

bool VelkViewer::setEnvironmentMode(EnvironmentMode theMode)
{
  const bool isChanged = theMode != myEnvironmentMode && !myView.IsNull();
  myEnvironmentMode = theMode;
  if (isChanged)
    myView->Invalidate();
  return isChanged;
}

bool VelkViewer::setTrihedronVisible(ViewCubeMode theMode)
{
  const bool toShowTrihedron = theMode == ViewCubeMode_Trihedron;
  const bool toShowCube = theMode == ViewCubeMode_ViewCube;
  if (myTrihedron->IsVisible() == toShowTrihedron && myViewCube->IsVisible() == toShowCube)
    return false;
  myTrihedron->SetVisible(toShowTrihedron);
  myViewCube->SetVisible(toShowCube);
  return true;
}

void VelkViewer::viewerUpdateTrihedron()
{
  myTrihedron->Update(*this);
  myViewCube->Update(*this);
}

void VelkViewer::UpdateLayersSettings()
{
  if (myViewer.IsNull())
    return;

  double aDistance = -1.0;
  const double aFraction = myDefaultStyle->CullingDistance();
  if (aFraction > 0.0 && aFraction < 1.0 && !myView.IsNull())
  {
    const Bnd_Box aBox = myView->View()->MinMaxValues(Standard_False);
    if (!aBox.IsVoid())
    {
      const double aDiagonal = (aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ()).Modulus() * 4.0;
      if (aDiagonal > DBL_MIN)
        aDistance = aDiagonal * aFraction;
    }
  }

  TColStd_SequenceOfInteger aLayers;
  myViewer->GetAllZLayers(aLayers);
  for (TColStd_SequenceOfInteger::Iterator aLayerIter(aLayers); aLayerIter.More(); aLayerIter.Next())
  {
    Graphic3d_ZLayerSettings aSettings = myViewer->ZLayerSettings(aLayerIter.Value());
    aSettings.SetCullingDistance(aDistance);
    aSettings.SetCullingSize(double(myDefaultStyle->CullingSize()));
    myViewer->SetZLayerSettings(aLayerIter.Value(), aSettings);
  }
}

void VelkViewer::requestImmediateLayer()
{
  if (myToTopLayersImmediate)
    return;
  myToTopLayersImmediate = true;
  if (myViewer.IsNull())
    return;
  for (const Graphic3d_ZLayerId aLayer : {Graphic3d_ZLayerId_Top, Graphic3d_ZLayerId_Topmost})
  {
    Graphic3d_ZLayerSettings aSettings = myViewer->ZLayerSettings(aLayer);
    aSettings.SetImmediate(Standard_True);
    myViewer->SetZLayerSettings(aLayer, aSettings);
  }
}

void VelkViewer::setLightAngles(float theTheta, float thePhi)
{
  myLightTheta = theTheta;
  myLightPhi = thePhi;
  const double aTheta = double(theTheta) * THE_DEG_TO_RAD;
  const double aPhi = (double(thePhi) + 90.0) * THE_DEG_TO_RAD;
  const gp_Dir aDir(std::cos(aTheta) * std::cos(aPhi), std::cos(aTheta) * std::sin(aPhi), std::sin(aTheta));
  myKeyLight->SetDirection(aDir);
  myPbrKeyLight->SetDirection(aDir);
}

void VelkViewer::viewerSetProjection()
{
  if (myView.IsNull())
    return;
  const quorvane::handle<Graphic3d_Camera>& aCamera = myView->Camera();
  if (std::abs(double(myFieldOfView) - aCamera->FOVy()) > 1.0)
  {
    aCamera->SetFOVy(double(myFieldOfView));
    myView->Invalidate();
  }

  const Graphic3d_Camera::Projection aProjection =
    myIsOrthographic ? Graphic3d_Camera::Projection_Orthographic
                     : (myStereoMode != 0 ? Graphic3d_Camera::Projection_Stereo : Graphic3d_Camera::Projection_Perspective);
  if (aProjection != aCamera->ProjectionType())
  {
    aCamera->SetProjectionType(aProjection);
    myView->Invalidate();
  }

  if (myStereoMode != 0 && !myIsOrthographic)
  {
    if (aCamera->IOD() != myStereoIOD)
    {
      aCamera->SetIOD(aCamera->GetIODType(), myStereoIOD);
      myView->Invalidate();
    }
    if (aCamera->ZFocus() != myStereoFocus)
    {
      aCamera->SetZFocus(aCamera->ZFocusType(), myStereoFocus);
      myView->Invalidate();
    }
  }

  Graphic3d_RenderingParams& aParams = myView->ChangeRenderingParams();
  aParams.ToReverseStereo = myDefaultStyle->RenderingParams().ToReverseStereo;
  switch (myStereoMode)
  {
    case 0:
    case 9:
    case 10:
      aParams.StereoMode = Graphic3d_StereoMode_QuadBuffer;
      break;
    case 1:
      aParams.StereoMode = Graphic3d_StereoMode_RowInterlaced;
      break;
    case 2:
      aParams.StereoMode = Graphic3d_StereoMode_ColumnInterlaced;
      break;
    case 3:
      aParams.StereoMode = Graphic3d_StereoMode_ChessBoard;
      break;
    case 4:
      aParams.StereoMode = Graphic3d_StereoMode_Anaglyph;
      aParams.AnaglyphFilter = Graphic3d_RenderingParams::Anaglyph_RedCyan_Optimized;
      break;
    case 5:
      aParams.StereoMode = Graphic3d_StereoMode_Anaglyph;
      aParams.AnaglyphFilter = Graphic3d_RenderingParams::Anaglyph_YellowBlue_Optimized;
      break;
    case 6:
      aParams.StereoMode = Graphic3d_StereoMode_Anaglyph;
      aParams.AnaglyphFilter = Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple;
      break;
    case 7:
      aParams.StereoMode = Graphic3d_StereoMode_SideBySide;
      break;
    case 8:
      aParams.StereoMode = Graphic3d_StereoMode_OverUnder;
      break;
    default:
      break;
  }
}

void VelkViewer::viewerUpdatePresentations()
{
  viewerUpdateTrihedron();
  myManipulator->Update(myDisplayScale);
  if (myView.IsNull())
    return;

  const quorvane::handle<Graphic3d_TransformPers>& aStatsPos = myView->RenderingParams().StatsPosition;
  if (!aStatsPos.IsNull())
    aStatsPos->SetOffset2d(Graphic3d_Vec2i(int(60.0 * myDisplayScale), int(12.0 * myDisplayScale)));

  if (myContext.IsNull())
    return;
  if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
  {
    if (myWalkCrosshair.IsNull())
    {
      myWalkCrosshair = new AIS_Point(new Geom_CartesianPoint(0.0, 0.0, 0.0));
      myWalkCrosshair->SetZLayer(Graphic3d_ZLayerId_TopOSD);
      myWalkCrosshair->SetTransformPersistence(
        new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_CENTER, Graphic3d_Vec2i(0, 0)));
      myWalkCrosshair->Attributes()->SetPointAspect(
        new Prs3d_PointAspect(Aspect_TOM_X, Quantity_Color(Quantity_NOC_WHITE), 3.0));
    }
    if (!myContext->IsDisplayed(myWalkCrosshair))
      myContext->Display(myWalkCrosshair, 0, -1, Standard_False);
  }
  else if (!myWalkCrosshair.IsNull() && myContext->IsDisplayed(myWalkCrosshair))
  {
    myContext->Remove(myWalkCrosshair, Standard_False);
  }
}

void VelkViewer::viewerShadingModel()
{
  Graphic3d_TypeOfShadingModel aModel = Graphic3d_TOSM_FRAGMENT;
  if (myDefaultStyle->ToDisablePhong())
  {
    aModel = Graphic3d_TOSM_VERTEX;
  }
  else
  {
    switch (myDefaultStyle->PbrShadingMode())
    {
      case 1:
        aModel = Graphic3d_TOSM_PBR;
        break;
      case 2:
      case 3:
        aModel = (mySceneRaytraceNeeds & RaytraceFeatures_Pbr) != 0 ? Graphic3d_TOSM_PBR : Graphic3d_TOSM_FRAGMENT;
        break;
      default:
        break;
    }
  }

  myShadingModel = aModel;
  if (!myView.IsNull() && myView->ShadingModel() != aModel)
  {
    myView->Invalidate();
    myView->SetShadingModel(aModel);
  }

  // highlights of physically based parts stay Phong-lit: a PBR highlight would look washed out
  const Graphic3d_TypeOfShadingModel aHighlightModel = aModel == Graphic3d_TOSM_PBR ? Graphic3d_TOSM_FRAGMENT
                                                                                     : Graphic3d_TOSM_DEFAULT;
  myDynHighlightStyle->ShadingAspect()->Aspect()->SetShadingModel(aHighlightModel);
  mySelHighlightStyle->ShadingAspect()->Aspect()->SetShadingModel(aHighlightModel);
}

void VelkViewer::viewerRasterOrRaytrace()
{
  viewerShadingModel();
  if (myView.IsNull())
    return;

  Graphic3d_RenderingParams& aParams = myView->ChangeRenderingParams();
  bool toRaytrace = myRaytraceMode != 0;
  if (toRaytrace)
  {
    aParams.UseEnvironmentMapBackground = myBackgroundMode == BackgroundMode_CubeMap;
    int aMessage = -1;
    if ((myHwRaytraceFeatures & RaytraceFeatures_RayTracing) == 0)
    {
      aMessage = 0;
    }
    else if ((mySceneRaytraceNeeds & ~myHwRaytraceFeatures) != 0)
    {
      if ((mySceneRaytraceNeeds & RaytraceFeatures_Textures) != 0 && (myHwRaytraceFeatures & RaytraceFeatures_Textures) == 0)
        aMessage = 1;
      else if ((mySceneRaytraceNeeds & RaytraceFeatures_NodalColors) != 0)
        aMessage = 2;
      toRaytrace = false;
    }
    if (aMessage == 0)
      toRaytrace = false;
    if (aMessage >= 0 && !myIsRaytraceMsgShown[aMessage])
    {
      myIsRaytraceMsgShown[aMessage] = true;
      Message::DefaultMessenger()->Send(THE_RAYTRACE_MESSAGES[aMessage], THE_POPUP_GRAVITY);
    }
  }

  const Graphic3d_RenderingMode aMethod = toRaytrace ? Graphic3d_RM_RAYTRACING : Graphic3d_RM_RASTERIZATION;
  const bool toPathTrace = myRaytraceMode == 2;
  if (aParams.Method == aMethod && bool(aParams.IsGlobalIlluminationEnabled) == toPathTrace)
    return;
  myView->Invalidate();
  aParams.Method = aMethod;
  aParams.IsGlobalIlluminationEnabled = toPathTrace;
}

void VelkViewer::viewerSetupLights()
{
  quorvane::handle<ZelLightsConfig> aChosen = myDocumentLights;
  if (aChosen.IsNull())
  {
    const Graphic3d_RenderingParams& aParams = myView.IsNull() ? myDefaultStyle->RenderingParams()
                                                               : myView->RenderingParams();
    bool toUsePbr = false;
    if (aParams.Method == Graphic3d_RM_RAYTRACING)
      toUsePbr = aParams.IsGlobalIlluminationEnabled;
    else
      toUsePbr = aParams.ShadingModel == Graphic3d_TOSM_PBR || aParams.ShadingModel == Graphic3d_TOSM_PBR_FACET;
    aChosen = toUsePbr ? myPbrLights : myRasterLights;
  }
  if (aChosen == myCurrentLights || myViewer.IsNull())
    return;

  while (!myViewer->DefinedLights().IsEmpty())
    myViewer->DelLight(myViewer->DefinedLights().First());
  myCurrentLights = aChosen;
  for (Graphic3d_LightSet::Iterator aLightIter(aChosen->Lights); aLightIter.More(); aLightIter.Next())
  {
    myViewer->AddLight(aLightIter.Value());
    myViewer->SetLightOn(aLightIter.Value());
  }
}
