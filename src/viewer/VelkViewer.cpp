#include "VelkViewer.h"

#include <VelkQuickWindow.h>
#include <VelkTrihedron.h>
#include <VelkViewCube.h>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

TCollection_AsciiString formatGlError(unsigned int theCode)
{
  throw Standard_NotImplemented("formatGlError");
}

VelkViewer::VelkViewer()
: myLightTheta(0.0f),
  myLightPhi(0.0f),
  myDefaultAnimDuration(0.0f),
  myIsGpuIntel(false),
  myIsGpuAdreno305(false),
  myWindowPos(0, 0),
  myViewSize(0, 0),
  myObjectForwardDir(0.0, 1.0, 0.0),
  myLockedYawDir(0.0, 0.0, 0.0),
  myIsPhysicsNavigation(false),
  myToFollowMovedObject(false),
  myToLockCameraYaw(false),
  myToComputeCollisionOnImport(false),
  myIsDebugGl(false),
  myIsDebugGlsl(false),
  myGlslDumpLevel(OpenGl_ShaderProgramDumpLevel_Off),
  myIsGlslDumpLevelFixed(false),
  myIsCoreProfile(true),
  myToUseFfp(false),
  myHwRaytraceFeatures(0),
  mySceneRaytraceNeeds(0),
  myMaxMsaaSamples(0),
  myMaxAnisotropy(1),
  myDisplayScale(1.0),
  myToTopLayersImmediate(true),
  myShadingModel(Graphic3d_TOSM_VERTEX),
  myIsDebugDynamics(false),
  myRaytraceMode(0),
  myStereoMode(0),
  myFieldOfView(30),
  myIsOrthographic(true),
  myStereoIOD(0.05),
  myStereoFocus(1.0),
  myBackgroundMode(BackgroundMode_Dark),
  myEnvironmentMode(EnvironmentMode_SkyBox),
  myLeftToolbarShift(0),
  myRightToolbarShift(0),
  myIsContinuousRedraw(false),
  myPathTracingHasMax(true),
  myPathTracingMin(1),
  myPathTracingMax(1000),
  myMaxTrisInPart(5000),
  myMaxTrisInGroup(5000),
  myToUseCells(false),
  myCafSelMode(2),
  myIsRaytraceMsgShown{false, false, false}
{
  throw Standard_NotImplemented("VelkViewer::VelkViewer");
}

VelkViewer::~VelkViewer() {}

void VelkViewer::release()
{
  throw Standard_NotImplemented("VelkViewer::release");
}

void VelkViewer::syncViewer(QQuickWindow* theWindow, const Graphic3d_Vec2i& theWindowPos,
                            const Graphic3d_Vec2i& theViewSize)
{
  throw Standard_NotImplemented("VelkViewer::syncViewer");
}

bool VelkViewer::initViewer(QQuickWindow* theWindow)
{
  throw Standard_NotImplemented("VelkViewer::initViewer");
}

bool VelkViewer::initOffscreenViewer(const Graphic3d_Vec2i& theSize)
{
  throw Standard_NotImplemented("VelkViewer::initOffscreenViewer");
}

quorvane::handle<OpenGl_Context> VelkViewer::SharedOpenGlContext() const
{
  throw Standard_NotImplemented("VelkViewer::SharedOpenGlContext");
}

quorvane::handle<Graphic3d_FrameStats> VelkViewer::FrameStats() const
{
  throw Standard_NotImplemented("VelkViewer::FrameStats");
}

TCollection_AsciiString VelkViewer::FetchOpenGlTextureInfo(const quorvane::handle<OpenGl_Context>& theCtx,
                                                           const TCollection_AsciiString& theName)
{
  throw Standard_NotImplemented("VelkViewer::FetchOpenGlTextureInfo");
}

bool VelkViewer::IsGlGreaterEqual(int theMajor, int theMinor) const
{
  throw Standard_NotImplemented("VelkViewer::IsGlGreaterEqual");
}

Graphic3d_Vec2d VelkViewer::convertPointToBacking(const Graphic3d_Vec2d& thePoint) const
{
  throw Standard_NotImplemented("VelkViewer::convertPointToBacking");
}

Graphic3d_Vec2i VelkViewer::convertPointToBacking(const Graphic3d_Vec2i& thePoint) const
{
  throw Standard_NotImplemented("VelkViewer::convertPointToBacking");
}

void VelkViewer::updateGlCaps()
{
  throw Standard_NotImplemented("VelkViewer::updateGlCaps");
}

void VelkViewer::FillTextureFormats(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver,
                                    TColStd_PackedMapOfInteger& theFormats)
{
  throw Standard_NotImplemented("VelkViewer::FillTextureFormats");
}

void VelkViewer::dumpGlInfo(bool theToPrint)
{
  throw Standard_NotImplemented("VelkViewer::dumpGlInfo");
}

void VelkViewer::createV3dViewer(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver)
{
  throw Standard_NotImplemented("VelkViewer::createV3dViewer");
}

void VelkViewer::createAisContext()
{
  throw Standard_NotImplemented("VelkViewer::createAisContext");
}

unsigned int VelkViewer::viewerResetGlErrors()
{
  throw Standard_NotImplemented("VelkViewer::viewerResetGlErrors");
}

void VelkViewer::viewerMakeCurrentGlContext()
{
  throw Standard_NotImplemented("VelkViewer::viewerMakeCurrentGlContext");
}

void VelkViewer::viewerResetGlState()
{
  throw Standard_NotImplemented("VelkViewer::viewerResetGlState");
}

void VelkViewer::viewerRestoreGlState()
{
  throw Standard_NotImplemented("VelkViewer::viewerRestoreGlState");
}

void VelkViewer::viewerClearGl()
{
  throw Standard_NotImplemented("VelkViewer::viewerClearGl");
}

bool VelkViewer::setDebugDynamics(bool theToEnable)
{
  throw Standard_NotImplemented("VelkViewer::setDebugDynamics");
}

void VelkViewer::SetDefaultAnimationDuration(float theSeconds)
{
  throw Standard_NotImplemented("VelkViewer::SetDefaultAnimationDuration");
}

void VelkViewer::applySettings()
{
  throw Standard_NotImplemented("VelkViewer::applySettings");
}

void VelkViewer::setDebugGlsl(bool theToEnable)
{
  throw Standard_NotImplemented("VelkViewer::setDebugGlsl");
}

void VelkViewer::setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel theLevel)
{
  throw Standard_NotImplemented("VelkViewer::setGlslDumpLevel");
}
