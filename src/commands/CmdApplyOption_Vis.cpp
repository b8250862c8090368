#include "CmdApplyOption.h"

#include <CafShapePrs.h>
#include <CmdAdjustMaterial.h>
#include <CmdAppItem.h>
#include <CmdOptionHost.h>
#include <CmdShowHidePmi.h>
#include <DisplayModel.h>
#include <MeshData_AlienPixMapQt.h>
#include <OptionListModelVisualization.h>
#include <UnitsTools.h>
#include <VelkDynamicsWorld.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Graphic3d_Texture2Dmanual.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QHash>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace
{
  typedef Graphic3d_RenderingParams RenderParams;

  const double THE_LIGHT_TOLERANCE = 0.001;
  const double THE_PMI_TOLERANCE = 1.0e-7;

  //! sRGB-encoded percentage to linear intensity, in single precision.
  float srgbPercentToLinear(int thePercent)
  {
    const float aValue = float(thePercent) * 0.01f;
    return aValue <= 0.04045f ? aValue / 12.92f : std::pow((aValue + 0.055f) / 1.055f, 2.4f);
  }

  float resolutionScaleOf(int theIndex)
  {
    static const float THE_SCALES[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    return theIndex >= 0 && theIndex < 6 ? THE_SCALES[theIndex] : 1.0f;
  }

  int msaaSamplesOf(int theIndex)
  {
    static const int THE_SAMPLES[] = {0, 2, 4, 8};
    return theIndex >= 0 && theIndex < 4 ? THE_SAMPLES[theIndex] : 0;
  }

  int tileSizeOf(int theIndex)
  {
    const double aSize = std::ldexp(1.0, std::max(-8, std::min(theIndex, 20)) + 2);
    return int(std::max(2.0, std::min(aSize, 4096.0)));
  }

  //! What one visualization row works on: the command's value, the item
  //! and its viewer, and the steps the tables share.
  struct VisRow
  {
    CmdApplyOption& Cmd;
    CmdAppItem& App;
    CmdOptionHost& Host;
    VelkViewer& Viewer;
    const quorvane::handle<VelkDefaultStyle>& Style;

    int v() const { return Cmd.Value().toInt(); }
    bool b() const { return Cmd.Value().toBool(); }
    double d() const { return Cmd.Value().toReal(); }

    RenderParams& params() const { return Style->ChangeRenderingParams(); }
    const quorvane::handle<VelkContext>& context() const { return Viewer.Context(); }
    bool hasView() const { return !Viewer.View().IsNull(); }

    void redraw() const { App.invalidateView(); }
    void updateWindow() const { App.updateView(); }
    void redrawWithView() const
    {
      if (hasView())
        redraw();
    }

    //! The style copy takes theValue; the view's own value too when it differs (with a redraw).
    template <class T> void viewPattern(T RenderParams::*theField, T theValue) const
    {
      params().*theField = theValue;
      if (hasView() && Viewer.View()->RenderingParams().*theField != theValue)
      {
        Viewer.View()->ChangeRenderingParams().*theField = theValue;
        redraw();
      }
    }

    //! Compared with the style copy first (when asked), then the view pattern under the lock.
    template <class T> void lockedViewPattern(T RenderParams::*theField, T theValue, bool theToCompare = true) const
    {
      if (theToCompare && params().*theField == theValue)
        return;
      QMutexLocker aLock(&App.ItemMutex());
      viewPattern(theField, theValue);
    }

    //! Compared with the style copy; stored; the view's value set without comparing.
    template <class T> void storeAndSetView(T RenderParams::*theField, T theValue) const
    {
      if (params().*theField == theValue)
        return;
      QMutexLocker aLock(&App.ItemMutex());
      params().*theField = theValue;
      if (hasView())
      {
        Viewer.View()->ChangeRenderingParams().*theField = theValue;
        redraw();
      }
    }

    void aspectUpdate() const
    {
      if (!context().IsNull() && context()->UpdateAspects())
        redraw();
    }

    bool isModelPresent() const
    {
      const quorvane::handle<ZelDocument>& aDoc = App.ItemDocument();
      return !aDoc.IsNull() && (aDoc->HasMeshData() || aDoc->HasShapes());
    }

    //! Under the lock, the display mode applied again when it is one of theModes.
    void reapplyDisplayMode(std::initializer_list<int> theModes) const
    {
      QMutexLocker aLock(&App.ItemMutex());
      if (isModelPresent()
       && std::find(theModes.begin(), theModes.end(), Style->LastDisplayMode()) != theModes.end())
        Host.reapplyDisplayMode();
    }

    //! A viewer limit or flag: compared, stored in the viewer and in the context.
    template <class T>
    void setGrouping(T (VelkViewer::*theGet)() const, void (VelkViewer::*theSet)(T), void (VelkContext::*theSetCtx)(T),
                     T theValue) const
    {
      if ((Viewer.*theGet)() == theValue)
        return;
      QMutexLocker aLock(&App.ItemMutex());
      (Viewer.*theSet)(theValue);
      if (!context().IsNull())
        (context().get()->*theSetCtx)(theValue);
    }

    //! A path-tracing limit of the viewer: compared, stored, window updated.
    template <class T> void setPathTracing(T (VelkViewer::*theGet)() const, void (VelkViewer::*theSet)(T), T theValue) const
    {
      if ((Viewer.*theGet)() == theValue)
        return;
      (Viewer.*theSet)(theValue);
      updateWindow();
    }

    //! A flag of the style's meshing parameters: compared, stored under the lock.
    void setMeshFlag(Standard_Boolean IMeshTools_Parameters::*theFlag) const
    {
      if (bool(Style->MeshParameters().*theFlag) == b())
        return;
      QMutexLocker aLock(&App.ItemMutex());
      Style->ChangeMeshParameters().*theFlag = b();
    }

    //! A size of the walker in centimetres: compared, stored, the walker rebuilt.
    void setFirstPerson(float (VelkDefaultStyle::*theGet)() const, void (VelkDefaultStyle::*theSet)(float)) const
    {
      const float aMetres = float(v() * 0.01);
      if ((Style.get()->*theGet)() == aMetres)
        return;
      QMutexLocker aLock(&App.ItemMutex());
      (Style.get()->*theSet)(aMetres);
      if (!context().IsNull() && !context()->DynamicsWorld().IsNull())
      {
        const quorvane::handle<VelkDynamicsWorld>& aWorld = context()->DynamicsWorld();
        aWorld->SetFirstPersonSize(Style->FirstPersonHeight(), Style->FirstPersonWidth(), Style->FirstPersonStepHeight());
        aWorld->UpdateFirstPersonSize();
      }
    }

    //! Enabled with theIntensity above the threshold, else disabled; true when applied.
    bool setLight(const quorvane::handle<Graphic3d_CLight>& theLight, double theCurrent, float theIntensity,
                  bool theIsColor) const
    {
      if (std::abs(theCurrent - theIntensity) <= THE_LIGHT_TOLERANCE)
        return false;
      QMutexLocker aLock(&App.ItemMutex());
      if (theIntensity > THE_LIGHT_TOLERANCE)
      {
        theLight->SetEnabled(true);
        if (theIsColor)
          theLight->SetColor(Quantity_Color(theIntensity, theIntensity, theIntensity, Quantity_TOC_RGB));
        else
          theLight->SetIntensity(theIntensity);
      }
      else
      {
        theLight->SetEnabled(false);
      }
      redrawWithView();
      return true;
    }

    void setLightAngles(float theTheta, float thePhi) const
    {
      QMutexLocker aLock(&App.ItemMutex());
      Viewer.setLightAngles(theTheta, thePhi);
      redrawWithView();
    }

    //! A PMI show switch: the show/hide command with theFlag set, the other kinds left.
    void showPmi(bool PmiController::*theShown, int CmdShowHidePmi::DisplayFlags::*theFlag) const
    {
      const quorvane::handle<PmiController> aPmi = App.ItemPmiController();
      if (aPmi.IsNull() || aPmi.get()->*theShown == b())
        return;
      CmdShowHidePmi::DisplayFlags aFlags;
      aFlags.*theFlag = b() ? 1 : 0;
      quorvane::handle<CmdShowHidePmi> aCmd = new CmdShowHidePmi(&App, aFlags, false);
      aCmd->Perform();
    }

    //! A PMI style value: compared with the controller's, its setter under the lock.
    template <class T>
    void setPmiStyle(T PmiController::*theStored, bool (PmiController::*theSetter)(const quorvane::handle<AIS_InteractiveContext>&, T),
                     T theValue) const
    {
      const quorvane::handle<PmiController> aPmi = App.ItemPmiController();
      if (aPmi.IsNull() || std::abs(double(aPmi.get()->*theStored) - double(theValue)) <= THE_PMI_TOLERANCE)
        return;
      QMutexLocker aLock(&App.ItemMutex());
      if ((aPmi.get()->*theSetter)(context(), theValue))
        redraw();
    }
  };

  typedef void (*VisStep)(const VisRow&);

  //! One row of a topic table: an option id and its step.
  struct VisStepRow
  {
    const char* Id;
    VisStep Step;
  };

  // ---- rendering

  void applyMaterialsMode(const VisRow& r)
  {
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetMaterialsMode(r.v());
    quorvane::handle<CmdAdjustMaterial> aCmd = new CmdAdjustMaterial(&r.App);
    aCmd->Perform();
    if (r.isModelPresent())
      r.Host.requestPresentationsRefresh();
  }

  void setResolutionScale(const VisRow& r)
  {
    QMutexLocker aLock(&r.App.ItemMutex());
    const float aScale = resolutionScaleOf(r.v());
    if (r.params().RenderResolutionScale == aScale)
      return;
    r.params().RenderResolutionScale = aScale;
    if (!r.context().IsNull())
      r.context()->UpdateAspects();
    r.redraw();
  }

  void setMsaaSamples(const VisRow& r)
  {
    QMutexLocker aLock(&r.App.ItemMutex());
    const int aSamples = msaaSamplesOf(r.v());
    if (r.params().NbMsaaSamples == aSamples)
      return;
    r.params().NbMsaaSamples = aSamples;
    r.redraw();
  }

  void setMeshEdgesWidth(const VisRow& r)
  {
    const float aWidth = r.v() > 0 ? float(r.v()) : 0.5f;
    if (r.Style->MeshEdgesWidth() == aWidth)
      return;
    r.Style->SetMeshEdgesWidth(aWidth);
    r.reapplyDisplayMode({DisplayModel::DisplayMode_HollowMesh, DisplayModel::DisplayMode_MeshWireframe});
  }

  void setMeshShrinkWidth(const VisRow& r)
  {
    const float aWidth = r.v() > 0 ? float(r.v()) : 0.5f;
    if (r.Style->MeshShrinkWidth() == aWidth)
      return;
    r.Style->SetMeshShrinkWidth(aWidth);
    r.reapplyDisplayMode({DisplayModel::DisplayMode_Shrink});
  }

  void setOitDepthFactor(const VisRow& r)
  {
    const float aFactor = float(r.v() * 0.01);
    if (std::abs(r.params().OitDepthFactor - aFactor) <= THE_LIGHT_TOLERANCE)
      return;
    r.lockedViewPattern(&RenderParams::OitDepthFactor, aFactor, false);
  }

  void setBlendRgbaTextures(const VisRow& r)
  {
    if (r.Style->ToBlendRgbaTextures() == r.b())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetBlendRgbaTextures(r.b());
    r.Cmd.updateTextureMap(false);
  }

  void setTextureAnisoFilter(const VisRow& r)
  {
    if (r.v() < 0 || r.v() > 3 || r.Style->TextureAnisoFilter() == r.v())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetTextureAnisoFilter(r.v());
    r.Cmd.updateTextureMap(false);
  }

  void setFieldOfView(const VisRow& r)
  {
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Viewer.SetFieldOfView(r.v());
  }

  void setFrustumCulling(const VisRow& r)
  {
    const int aState = r.v() >= 0 && r.v() <= 2 ? r.v() : 1;
    r.lockedViewPattern(&RenderParams::FrustumCullingState, RenderParams::FrustumCulling(aState));
  }

  void setCullingDistance(const VisRow& r)
  {
    const float aFraction = float(r.v() * 0.01);
    if (std::abs(r.Style->CullingDistance() - aFraction) <= THE_LIGHT_TOLERANCE)
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetCullingDistance(aFraction);
    if (r.hasView())
    {
      r.Viewer.UpdateLayersSettings();
      r.redraw();
    }
  }

  void setCullingSize(const VisRow& r)
  {
    if (r.Style->CullingSize() == r.v())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetCullingSize(r.v());
    if (r.hasView())
    {
      r.Viewer.UpdateLayersSettings();
      r.redraw();
    }
  }

  void setNavigationMode(const VisRow& r)
  {
    if (r.v() >= 0 && r.v() <= 2)
      r.Host.setItemNavigationMode(r.v());
  }

  void setFreeNodesStyle(const VisRow& r)
  {
    if (r.v() < 0 || r.v() > 2 || r.Style->FreeNodesStyle() == r.v())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetFreeNodesStyle(VelkDefaultStyle::MarkerStyle(r.v()));
    r.aspectUpdate();
  }

  void setFreeNodesScale(const VisRow& r)
  {
    // refused here, as the kernel would raise with the scale half applied
    if (r.v() < 1)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Bad value for MarkerScale ") + r.v(), Message_Fail);
      return;
    }
    const float aScale = float(r.v());
    if (r.Style->ShadingAspect()->Aspect()->MarkerScale() == aScale)
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->ShadingAspect()->Aspect()->SetMarkerScale(aScale);
    r.aspectUpdate();
  }

  const VisStepRow THE_RENDERING_STEPS[] = {
    {"materials", &applyMaterialsMode},
    {"supersamplingMode", &setResolutionScale},
    {"antialiasingMode", &setMsaaSamples},
    {"toDisallowFlatShading", [](const VisRow& r) { r.Style->SetDisallowFlatShading(r.b()); }},
    {"toDisallowMeshEdges", [](const VisRow& r) { r.Style->SetDisallowMeshEdges(r.b()); }},
    {"meshEdgesWidth", &setMeshEdgesWidth},
    {"meshShrinkWidth", &setMeshShrinkWidth},
    {"isVSyncOn", [](const VisRow& r) { r.Style->SetVSync(r.b() ? 1 : 0); }},
    {"toEnableDepthPrepass",
     [](const VisRow& r) { r.lockedViewPattern(&RenderParams::ToEnableDepthPrepass, Standard_Boolean(r.b())); }},
    {"toEnableOit",
     [](const VisRow& r) {
       r.lockedViewPattern(&RenderParams::TransparencyMethod,
                           r.b() ? Graphic3d_RTM_BLEND_OIT : Graphic3d_RTM_BLEND_UNORDERED);
     }},
    {"weightOitDepthFactor", &setOitDepthFactor},
    {"toBlendRgbaTextures", &setBlendRgbaTextures},
    {"textureAnisoFilter", &setTextureAnisoFilter},
    {"isPerspective", [](const VisRow& r) { r.Cmd.setPerspectiveMode(r.b()); }},
    {"fieldOfView", &setFieldOfView},
    {"cullingFrustum2", &setFrustumCulling},
    {"cullingDistance", &setCullingDistance},
    {"cullingSize", &setCullingSize},
    {"navigateMode", &setNavigationMode},
    {"freeNodesStyle1", &setFreeNodesStyle},
    {"freeNodesScale1", &setFreeNodesScale},
    {"maxTrisInPart",
     [](const VisRow& r) {
       r.setGrouping(&VelkViewer::MaxTrisInPart, &VelkViewer::SetMaxTrisInPart, &VelkContext::SetMaxTrisInPart, r.v());
     }},
    {"maxTrisInGroup",
     [](const VisRow& r) {
       r.setGrouping(&VelkViewer::MaxTrisInGroup, &VelkViewer::SetMaxTrisInGroup, &VelkContext::SetMaxTrisInGroup, r.v());
     }},
    {"toUseCell3dLayers",
     [](const VisRow& r) {
       r.setGrouping(&VelkViewer::ToUseCell3dLayers, &VelkViewer::SetUseCell3dLayers, &VelkContext::SetUseCell3dLayers,
                     r.b());
     }},
  };

  // ---- lighting

  void setPbrShadingMode(const VisRow& r)
  {
    QMutexLocker aLock(&r.App.ItemMutex());
    const int anOld = r.Style->PbrShadingMode();
    if (anOld == r.v())
      return;
    r.Style->SetPbrShadingMode(r.v());
    if (r.context().IsNull())
      return;
    // the mixed mode decides per part, so the aspects follow
    if ((anOld == 3 || r.v() == 3) && r.context()->UpdateAspects())
      r.redraw();
    else
      r.updateWindow();
  }

  void setDisablePhong(const VisRow& r)
  {
    if (r.Style->ToDisablePhong() == r.b())
      return;
    r.Style->SetDisablePhong(r.b());
    r.updateWindow();
  }

  void setDistinguishBack(const VisRow& r)
  {
    if (bool(r.Style->ShadingAspect()->Aspect()->Distinguish()) == r.b())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->ShadingAspect()->Aspect()->SetDistinguish(r.b());
    r.aspectUpdate();
  }

  void setAmbientIntensity(const VisRow& r)
  {
    const quorvane::handle<Graphic3d_CLight>& aLight = r.Viewer.AmbientLight();
    r.setLight(aLight, aLight->IsEnabled() ? aLight->Intensity() : 0.0, srgbPercentToLinear(r.v()), false);
  }

  void setKeyIntensity(const VisRow& r)
  {
    const quorvane::handle<Graphic3d_CLight>& aLight = r.Viewer.KeyLight();
    r.setLight(aLight, aLight->IsEnabled() ? aLight->Color().Red() : 0.0, srgbPercentToLinear(r.v()), true);
  }

  void setPbrKeyIntensity(const VisRow& r)
  {
    const quorvane::handle<Graphic3d_CLight>& aLight = r.Viewer.PbrKeyLight();
    r.setLight(aLight, aLight->IsEnabled() ? aLight->Intensity() : 0.0, float(r.v()), false);
  }

  void setLightSmoothAngle(const VisRow& r)
  {
    const float anAngle = float(r.v() * M_PI / 180.0);
    const quorvane::handle<Graphic3d_CLight>& aLight = r.Viewer.PbrKeyLight();
    if (std::abs(aLight->Smoothness() - anAngle) <= THE_LIGHT_TOLERANCE)
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    aLight->SetSmoothAngle(anAngle);
    r.redrawWithView();
  }

  void setLightTheta(const VisRow& r)
  {
    if (std::abs(r.Viewer.LightTheta() - r.v()) > THE_LIGHT_TOLERANCE)
      r.setLightAngles(float(r.v()), r.Viewer.LightPhi());
  }

  void setLightPhi(const VisRow& r)
  {
    if (std::abs(r.Viewer.LightPhi() - r.v()) > THE_LIGHT_TOLERANCE)
      r.setLightAngles(r.Viewer.LightTheta(), float(r.v()));
  }

  void setHeadLight(const VisRow& r)
  {
    if (bool(r.Viewer.KeyLight()->IsHeadlight()) == r.b())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Viewer.KeyLight()->SetHeadlight(r.b());
    r.Viewer.PbrKeyLight()->SetHeadlight(r.b());
    r.redrawWithView();
  }

  const VisStepRow THE_LIGHTING_STEPS[] = {
    {"pbrShadingMode0", &setPbrShadingMode},
    {"toDisablePhong", &setDisablePhong},
    {"toDistinguishBack", &setDistinguishBack},
    {"ambientLightIntensity", &setAmbientIntensity},
    {"directionalLightIntensity", &setKeyIntensity},
    {"directionalLightIntensityPBR", &setPbrKeyIntensity},
    {"directionalLightSmoothAngle", &setLightSmoothAngle},
    {"directionalLightTheta", &setLightTheta},
    {"directionalLightPhi", &setLightPhi},
    {"isHeadLight", &setHeadLight},
  };

  // ---- B-Rep triangulation

  void setMeshQualityLevel(const VisRow& r)
  {
    // checked before the level is stored: a refused level leaves item and style in step
    if (r.v() < 0 || r.v() > 4)
    {
      Message::DefaultMessenger()->Send("Internal Error in CmdApplyOption::SetMeshQuality()!", Message_Fail);
      return;
    }
    QMutexLocker aLock(&r.App.ItemMutex());
    if (r.Host.itemMeshQuality() == r.v())
      return;
    r.Host.setItemMeshQuality(r.v());
    CmdApplyOption::SetMeshQuality(r.Style, r.v());
  }

  void setMesherMinSizeIndex(const VisRow& r)
  {
    r.Host.setItemMeshMinSizeIndex(r.v());
    r.Cmd.setMeshMinSize();
  }

  void setFaceBoundaryContinuity(const VisRow& r)
  {
    if (r.v() < GeomAbs_C0 || r.v() > GeomAbs_CN || r.Style->FaceBoundaryUpperContinuity() == r.v())
      return;
    r.Style->SetFaceBoundaryUpperContinuity(GeomAbs_Shape(r.v()));
    r.reapplyDisplayMode({DisplayModel::DisplayMode_EdgeShading});
  }

  const VisStepRow THE_TRIANGULATION_STEPS[] = {
    {"meshQuality", &setMeshQualityLevel},
    {"mesherMinSize", &setMesherMinSizeIndex},
    {"isMesherInParallel", [](const VisRow& r) { r.setMeshFlag(&IMeshTools_Parameters::InParallel); }},
    {"isMesherInternalVerticesMode", [](const VisRow& r) { r.setMeshFlag(&IMeshTools_Parameters::InternalVerticesMode); }},
    {"isMesherControlSurfaceDeflection",
     [](const VisRow& r) { r.setMeshFlag(&IMeshTools_Parameters::ControlSurfaceDeflection); }},
    {"toForceFaceDeflection", [](const VisRow& r) { r.setMeshFlag(&IMeshTools_Parameters::ForceFaceDeflection); }},
    {"isoOnMesh", [](const VisRow& r) { r.Cmd.setIsoOnTriangulation(r.b()); }},
    {"faceBoundaryUpperContinuity", &setFaceBoundaryContinuity},
  };

  // ---- dynamics

  void setStaticCollisionShape(const VisRow& r)
  {
    if (r.v() < 0 || r.v() > 3 || r.Style->StaticCollShape() == r.v())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    r.Style->SetStaticCollShape(VelkDefaultStyle::CollShape(r.v()));
  }

  const VisStepRow THE_DYNAMICS_STEPS[] = {
    {"toComputeCollisionOnImport", [](const VisRow& r) { r.Viewer.SetComputeCollisionOnImport(r.b()); }},
    {"collisionStaticShape", &setStaticCollisionShape},
    {"firstPersonHeight",
     [](const VisRow& r) { r.setFirstPerson(&VelkDefaultStyle::FirstPersonHeight, &VelkDefaultStyle::SetFirstPersonHeight); }},
    {"firstPersonWidth",
     [](const VisRow& r) { r.setFirstPerson(&VelkDefaultStyle::FirstPersonWidth, &VelkDefaultStyle::SetFirstPersonWidth); }},
    {"firstPersonStepHeight",
     [](const VisRow& r) {
       r.setFirstPerson(&VelkDefaultStyle::FirstPersonStepHeight, &VelkDefaultStyle::SetFirstPersonStepHeight);
     }},
    {"dynObjectYawConstraint",
     [](const VisRow& r) {
       r.Style->SetAngularConstraints(r.v(), r.Style->PitchConstraint(), r.Style->RollConstraint());
     }},
    {"dynObjectPitchConstraint",
     [](const VisRow& r) {
       r.Style->SetAngularConstraints(r.Style->YawConstraint(), r.v(), r.Style->RollConstraint());
     }},
    {"dynObjectRollConstraint",
     [](const VisRow& r) {
       r.Style->SetAngularConstraints(r.Style->YawConstraint(), r.Style->PitchConstraint(), r.v());
     }},
    {"toFollowMovedObject", [](const VisRow& r) { r.Viewer.SetFollowMovedObject(r.b()); }},
    {"toLockCameraYaw", [](const VisRow& r) { r.Viewer.SetLockCameraYaw(r.b()); }},
  };

  // ---- clipping planes and capping

  void setCapping(const VisRow& r)
  {
    const quorvane::handle<Graphic3d_ClipPlane>& aPlane = r.Style->CappingPlane();
    if (bool(aPlane->IsCapping()) == r.b())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    aPlane->SetCapping(r.b());
    quorvane::handle<CmdAdjustMaterial> aCmd = new CmdAdjustMaterial(&r.App);
    aCmd->Perform();
    const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = r.Viewer.ClippingConfiguration()->ClipPlanes();
    if (aPlanes.IsNull() || aPlanes->IsEmpty())
      return;
    if (r.Style->ToHideModelWhenClipping())
      r.Host.requestPresentationsRefresh();
    r.redraw();
  }

  void setClipPlaneVisible(const VisRow& r)
  {
    ClippingPrs& aPrs = *r.Viewer.ClippingPresentation();
    if (aPrs.myToHide == !r.b())
      return;
    QMutexLocker aLock(&r.App.ItemMutex());
    aPrs.myToHide = !r.b();
    r.redraw();
  }

  const VisStepRow THE_CLIPPING_STEPS[] = {
    {"isCappingWithTexture", [](const VisRow& r) { r.Cmd.setCappingWithTexture(r.b()); }},
    {"isCappingGlobalMaterial", [](const VisRow& r) { r.Cmd.setCappingGlobalMaterial(r.b()); }},
    {"isCappingOn", &setCapping},
    {"isClipPlaneVisible", &setClipPlaneVisible},
  };

  // ---- stereoscopic output

  void setStereoOutput(const VisRow& r)
  {
    if (r.v() != 0)
    {
      if (OptionListModelVisualization* aModel = OptionListModelVisualization::getInstance(r.App.ItemQuick()))
        aModel->setOptionValue(QString("isPerspective"), true);
    }
    r.Cmd.setStereoMode(r.v());
  }

  void setReverseStereo(const VisRow& r)
  {
    QMutexLocker aLock(&r.App.ItemMutex());
    if (bool(r.params().ToReverseStereo) == r.b())
      return;
    r.params().ToReverseStereo = r.b();
    r.redraw();
  }

  const VisStepRow THE_STEREO_STEPS[] = {
    {"stereoMode", &setStereoOutput},
    {"stereoOutRev", &setReverseStereo},
    {"stereoCamIOD", [](const VisRow& r) { r.Cmd.setIOD(r.v()); }},
    {"stereoCamZFocus", [](const VisRow& r) { r.Cmd.setZFocus(r.v()); }},
  };

  // ---- ray tracing

  const VisStepRow THE_RAYTRACING_STEPS[] = {
    {"raytracingRender", [](const VisRow& r) { r.Host.setItemRaytracingMode(r.v()); }},
    {"isAdaptiveRayTraceAA",
     [](const VisRow& r) { r.lockedViewPattern(&RenderParams::IsAntialiasingEnabled, Standard_Boolean(r.b()), false); }},
    {"isReflectionRender",
     [](const VisRow& r) { r.lockedViewPattern(&RenderParams::IsReflectionEnabled, Standard_Boolean(r.b()), false); }},
    {"isShadowRender",
     [](const VisRow& r) { r.lockedViewPattern(&RenderParams::IsShadowEnabled, Standard_Boolean(r.b()), false); }},
    {"raytracingDepth", [](const VisRow& r) { r.lockedViewPattern(&RenderParams::RaytracingDepth, r.v(), false); }},
    {"pathTracingMin",
     [](const VisRow& r) { r.setPathTracing(&VelkViewer::PathTracingMin, &VelkViewer::SetPathTracingMin, r.v()); }},
    {"pathTracingMax",
     [](const VisRow& r) { r.setPathTracing(&VelkViewer::PathTracingMax, &VelkViewer::SetPathTracingMax, r.v()); }},
    {"pathTracingHasMax",
     [](const VisRow& r) { r.setPathTracing(&VelkViewer::PathTracingHasMax, &VelkViewer::SetPathTracingHasMax, r.b()); }},
    {"isTwoSidedBsdf",
     [](const VisRow& r) { r.storeAndSetView(&RenderParams::TwoSidedBsdfModels, Standard_Boolean(r.b())); }},
    {"isAdaptiveScreenSampling",
     [](const VisRow& r) { r.storeAndSetView(&RenderParams::AdaptiveScreenSampling, Standard_Boolean(r.b())); }},
    {"isAdaptiveScreenSamplingAtomic",
     [](const VisRow& r) { r.storeAndSetView(&RenderParams::AdaptiveScreenSamplingAtomic, Standard_Boolean(r.b())); }},
    {"pathTraceNbTiles", [](const VisRow& r) { r.storeAndSetView(&RenderParams::NbRayTracingTiles, r.v()); }},
    {"pathTraceTileSize1",
     [](const VisRow& r) { r.storeAndSetView(&RenderParams::RayTracingTileSize, tileSizeOf(r.v())); }},
  };

  template <size_t theNbRows> void addSteps(QHash<QString, VisStep>& theSteps, const VisStepRow (&theRows)[theNbRows])
  {
    for (const VisStepRow& aRow : theRows)
      theSteps.insert(QString(aRow.Id), aRow.Step);
  }

  //! The visualization rows other than PMI, by id: the topic tables merged once.
  const QHash<QString, VisStep>& visSteps()
  {
    static const QHash<QString, VisStep> THE_STEPS = [] {
      QHash<QString, VisStep> aSteps;
      addSteps(aSteps, THE_RENDERING_STEPS);
      addSteps(aSteps, THE_LIGHTING_STEPS);
      addSteps(aSteps, THE_TRIANGULATION_STEPS);
      addSteps(aSteps, THE_DYNAMICS_STEPS);
      addSteps(aSteps, THE_CLIPPING_STEPS);
      addSteps(aSteps, THE_STEREO_STEPS);
      addSteps(aSteps, THE_RAYTRACING_STEPS);
      return aSteps;
    }();
    return THE_STEPS;
  }

  //! The PMI rows, by id.
  const QHash<QString, VisStep>& pmiSteps()
  {
    typedef CmdShowHidePmi::DisplayFlags Flags;
    static const QHash<QString, VisStep> THE_STEPS = {
      {"tavrixToShowPmiDim", [](const VisRow& r) { r.showPmi(&PmiController::myShowDimensions, &Flags::Dimensions); }},
      {"tavrixToShowPmiTol", [](const VisRow& r) { r.showPmi(&PmiController::myShowTolerances, &Flags::Tolerances); }},
      {"tavrixToShowPmiTess", [](const VisRow& r) { r.showPmi(&PmiController::myShowTessellated, &Flags::Tessellated); }},
      {"tavrixToShowNotes", [](const VisRow& r) { r.showPmi(&PmiController::myShowNotes, &Flags::Notes); }},
      {"tavrixToShowTags", [](const VisRow& r) { r.showPmi(&PmiController::myShowTags, &Flags::Tags); }},
      {"tavrixToShowSections", [](const VisRow& r) { r.showPmi(&PmiController::myShowSections, &Flags::Sections); }},
      {"tavrixTextHeight",
       [](const VisRow& r) { r.setPmiStyle(&PmiController::myTextHeight, &PmiController::SetPmiTextHeight, r.d()); }},
      {"tavrixArrowLength",
       [](const VisRow& r) { r.setPmiStyle(&PmiController::myArrowLength, &PmiController::SetPmiArrowLength, r.d()); }},
      {"tavrixIsScalable",
       [](const VisRow& r) { r.setPmiStyle(&PmiController::myIsScalableText, &PmiController::SetPmiScalableText, r.b()); }},
      {"tavrixIsNoteBorder",
       [](const VisRow& r) { r.setPmiStyle(&PmiController::myHasNoteBorder, &PmiController::SetPmiNoteBorder, r.b()); }},
      {"tavrixTessLineWidth",
       [](const VisRow& r) {
         r.setPmiStyle(&PmiController::myTessLineWidth, &PmiController::SetPmiTessLineWidth, r.d());
       }},
    };
    return THE_STEPS;
  }

  VelkViewer* viewerOf(CmdAppItem* theApp)
  {
    return theApp != nullptr ? theApp->ItemViewer() : nullptr;
  }

  CmdOptionHost* hostOf(CmdAppItem* theApp)
  {
    return theApp != nullptr ? theApp->ItemOptionHost() : nullptr;
  }

  //! A camera distance of stereo output, under the lock; redrawn only while
  //! stereo shows through a perspective projection.
  void setStereoDistance(CmdAppItem* theApp, void (VelkViewer::*theSetter)(double), double theValue)
  {
    VelkViewer* aViewer = viewerOf(theApp);
    if (aViewer == nullptr)
      return;
    QMutexLocker aLock(&theApp->ItemMutex());
    (aViewer->*theSetter)(theValue);
    if (aViewer->StereoMode() != 0 && !aViewer->IsOrthographic())
      theApp->invalidateView();
  }

  //! Whether the scene graph's OpenGL context (else the current one) has stereo buffers.
  bool hasStereoBuffers(QQuickWindow* theWindow)
  {
    QOpenGLContext* aContext = theWindow->openglContext();
    if (aContext == nullptr)
      aContext = QOpenGLContext::currentContext();
    return aContext != nullptr && aContext->format().stereo();
  }
}

void CmdApplyOption::onVisOptionChanged()
{
  VelkViewer* aViewer = viewerOf(App());
  CmdOptionHost* aHost = hostOf(App());
  if (aViewer == nullptr || aHost == nullptr)
    return;
  const VisRow aRow{*this, *App(), *aHost, *aViewer, aViewer->DefaultStyle()};
  if (const VisStep aStep = visSteps().value(myOptionId, nullptr))
  {
    aStep(aRow);
    return;
  }
  if (onPmiOptionChanged())
    return;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal Error. Unhandled visualization option \n")
                                      + myOptionId.toUtf8().constData(),
                                    Message_Fail);
}

bool CmdApplyOption::onPmiOptionChanged()
{
  const VisStep aStep = pmiSteps().value(myOptionId, nullptr);
  if (aStep == nullptr)
    return false;
  VelkViewer* aViewer = viewerOf(App());
  CmdOptionHost* aHost = hostOf(App());
  if (aViewer != nullptr && aHost != nullptr)
    aStep(VisRow{*this, *App(), *aHost, *aViewer, aViewer->DefaultStyle()});
  return true;
}

void CmdApplyOption::setMeshQuality(CmdAppItem* theApp)
{
  VelkViewer* aViewer = viewerOf(theApp);
  CmdOptionHost* aHost = hostOf(theApp);
  if (aViewer != nullptr && aHost != nullptr)
    SetMeshQuality(aViewer->DefaultStyle(), aHost->itemMeshQuality());
}

void CmdApplyOption::setMeshMinSize()
{
  VelkViewer* aViewer = viewerOf(App());
  CmdOptionHost* aHost = hostOf(App());
  if (aViewer == nullptr || aHost == nullptr)
    return;
  static const double THE_SIZES_MM[] = {100.0, 10.0, 1.0, 0.1, 0.01, 0.001};
  const int anIndex = aHost->itemMeshMinSizeIndex();
  double aSize = 1.0e-7;
  if (anIndex >= 0 && anIndex < 6)
    aSize = THE_SIZES_MM[anIndex]
          * UnitsTools::UnitsScaleFactor(LengthUnit_MM, UnitsTools::StaticOptionUnits("xstep.quorvane.unit"));
  const quorvane::handle<VelkDefaultStyle>& aStyle = aViewer->DefaultStyle();
  if (aStyle->MeshParameters().MinSize == aSize)
    return;
  QMutexLocker aLock(&App()->ItemMutex());
  aStyle->ChangeMeshParameters().MinSize = aSize;
}

void CmdApplyOption::setIsoOnTriangulation(bool theIsOn)
{
  VelkViewer* aViewer = viewerOf(App());
  if (aViewer == nullptr)
    return;
  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<VelkDefaultStyle>& aStyle = aViewer->DefaultStyle();
  if (bool(aStyle->IsoOnTriangulation()) == theIsOn)
    return;
  aStyle->SetIsoOnTriangulation(theIsOn);
  const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
  if (aCtx.IsNull())
    return;
  AIS_ListOfInteractive anObjects;
  aCtx->DisplayedObjects(anObjects);
  bool isUpdated = false;
  for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
  {
    if (VelkContext::getShapePrs(anIter.Value()).IsNull())
      continue;
    anIter.Value()->SetToUpdate(0);
    aCtx->Update(anIter.Value(), false);
    isUpdated = true;
  }
  if (isUpdated)
    App()->invalidateView();
}

void CmdApplyOption::setPerspectiveMode(bool theIsPerspective)
{
  VelkViewer* aViewer = viewerOf(App());
  if (aViewer == nullptr)
    return;
  QMutexLocker aLock(&App()->ItemMutex());
  if (aViewer->IsOrthographic() == !theIsPerspective)
    return;
  aViewer->SetOrthographic(!theIsPerspective);
  App()->invalidateView();
}

void CmdApplyOption::setStereoMode(int theMode)
{
  VelkViewer* aViewer = viewerOf(App());
  if (aViewer == nullptr)
    return;
  QMutexLocker aLock(&App()->ItemMutex());
  const int aPrevious = aViewer->StereoMode();
  if (aPrevious == theMode)
    return;
  QQuickWindow* aWindow = App()->ItemQuick() != nullptr ? App()->ItemQuick()->window() : nullptr;
  if (theMode == 9 && aWindow != nullptr && !hasStereoBuffers(aWindow))
  {
    if (aWindow->requestedFormat().testOption(QSurfaceFormat::StereoBuffers))
      Message::DefaultMessenger()->Send("System does not support OpenGL QuadBuffer!", Message_Fail);
    else
      Message::DefaultMessenger()->Send("The program should be restarted to activate stereo", Message_Fail);
  }
  aViewer->SetStereoMode(theMode);
  if (aPrevious == 0 && aViewer->IsOrthographic())
  {
    aViewer->SetOrthographic(false);
    App()->invalidateView();
  }
}

void CmdApplyOption::setIOD(int theValue)
{
  setStereoDistance(App(), &VelkViewer::SetStereoIOD, theValue / 100.0 * 0.29 + 0.01);
}

void CmdApplyOption::setZFocus(int theValue)
{
  setStereoDistance(App(), &VelkViewer::SetStereoFocus, theValue * 0.01 * 2.0 + 0.5);
}

void CmdApplyOption::updateTextureMap(bool theToForce)
{
  VelkViewer* aViewer = viewerOf(App());
  if (aViewer == nullptr || aViewer->Context().IsNull())
    return;
  if ((theToForce || (aViewer->SceneRaytraceNeeds() & VelkViewer::RaytraceFeatures_Textures) != 0)
   && aViewer->Context()->UpdateTextureMap())
    App()->invalidateView();
}

void CmdApplyOption::setCappingWithTexture(bool theIsOn)
{
  VelkViewer* aViewer = viewerOf(App());
  if (aViewer == nullptr)
    return;
  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<Graphic3d_ClipPlane>& aPlane = aViewer->DefaultStyle()->CappingPlane();
  const bool hasTexture = !aPlane->CappingTexture().IsNull();
  if (theIsOn == hasTexture)
    return;
  if (!theIsOn)
  {
    aPlane->SetCappingTexture(quorvane::handle<Graphic3d_TextureMap>());
    App()->invalidateView();
    return;
  }
  quorvane::handle<MeshData_AlienPixMapQt> anImage = new MeshData_AlienPixMapQt();
  if (!anImage->LoadQtResource("qrc:///images/hatch.png"))
  {
    Message::DefaultMessenger()->Send("Internal Error. hatch.png is not found!", Message_Fail);
    return;
  }
  MeshData_AlienPixMapQt::ToRGB(*anImage);
  if (anImage->IsTopDown())
  {
    MeshData_AlienPixMapQt::FlipY(*anImage);
    anImage->SetTopDown(false);
  }
  quorvane::handle<Graphic3d_Texture2Dmanual> aTexture = new Graphic3d_Texture2Dmanual(anImage);
  aTexture->EnableModulate();
  aTexture->EnableRepeat();
  aPlane->SetCappingTexture(aTexture);
  App()->invalidateView();
}

void CmdApplyOption::setCappingGlobalMaterial(bool theIsOn)
{
  VelkViewer* aViewer = viewerOf(App());
  if (aViewer == nullptr)
    return;
  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<Graphic3d_ClipPlane>& aPlane = aViewer->DefaultStyle()->CappingPlane();
  if (bool(aPlane->ToUseObjectMaterial()) == !theIsOn)
    return;
  aPlane->SetUseObjectMaterial(!theIsOn);
  App()->invalidateView();
}
