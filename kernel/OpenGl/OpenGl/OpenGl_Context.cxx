#include <OpenGl_Context.hxx>

#include <OpenGl_Element.hxx>
#include <OpenGl_FrameStats.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_TextureSet.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Context::OpenGl_Context(const quorvane::handle<OpenGl_Caps>& theCaps)
: myCaps(theCaps.IsNull() ? new OpenGl_Caps() : theCaps),
  myEglDisplay(nullptr),
  myEglContext(nullptr),
  myEglSurface(nullptr),
  myIsInitialized(Standard_False),
  myIsCoreProfile(Standard_True),
  myGlVerMajor(0),
  myGlVerMinor(0),
  myMaxTexDim(0),
  myMaxTexCombined(0),
  myMaxMsaaSamples(0),
  myMaxDumpSizeX(0),
  myMaxDumpSizeY(0),
  myMaxDrawBuffers(0),
  myMaxColorAttachments(0),
  myAnisoMax(1),
  myMaxClipPlanes(8),
  myHasSRGB(Standard_False),
  myHasSRGBControl(Standard_False),
  myHasStereoBuffers(Standard_False),
  myIsDebugContext(Standard_False),
  myResolutionRatio(1.0f)
{
  myViewport[0] = myViewport[1] = myViewport[2] = myViewport[3] = 0;
}

OpenGl_Context::~OpenGl_Context()
{
  // Nothing is made before Init is implemented; releasing goes here.
}

void OpenGl_Context::SetFrameStats(const quorvane::handle<OpenGl_FrameStats>& theStats)
{
  myFrameStats = theStats;
}

Standard_Boolean OpenGl_Context::Init(Standard_Boolean theIsCoreProfile)
{
  throw Standard_NotImplemented("OpenGl_Context::Init");
}

Standard_Boolean OpenGl_Context::Init(void* theEglSurface, void* theEglDisplay, void* theEglContext, Standard_Boolean theIsCoreProfile)
{
  throw Standard_NotImplemented("OpenGl_Context::Init");
}

Standard_Boolean OpenGl_Context::MakeCurrent()
{
  throw Standard_NotImplemented("OpenGl_Context::MakeCurrent");
}

Standard_Boolean OpenGl_Context::IsCurrent() const
{
  throw Standard_NotImplemented("OpenGl_Context::IsCurrent");
}

Standard_Boolean OpenGl_Context::SwapBuffers()
{
  throw Standard_NotImplemented("OpenGl_Context::SwapBuffers");
}

Standard_Boolean OpenGl_Context::SetSwapInterval(Standard_Integer theInterval)
{
  throw Standard_NotImplemented("OpenGl_Context::SetSwapInterval");
}

Standard_Boolean OpenGl_Context::CheckExtension(const char* theExtName) const
{
  throw Standard_NotImplemented("OpenGl_Context::CheckExtension");
}

void OpenGl_Context::ApplyModelWorldMatrix()
{
  throw Standard_NotImplemented("OpenGl_Context::ApplyModelWorldMatrix");
}

void OpenGl_Context::ApplyWorldViewMatrix()
{
  throw Standard_NotImplemented("OpenGl_Context::ApplyWorldViewMatrix");
}

void OpenGl_Context::ApplyModelViewMatrix()
{
  throw Standard_NotImplemented("OpenGl_Context::ApplyModelViewMatrix");
}

void OpenGl_Context::ApplyProjectionMatrix()
{
  throw Standard_NotImplemented("OpenGl_Context::ApplyProjectionMatrix");
}

Standard_Boolean OpenGl_Context::BindProgram(const quorvane::handle<OpenGl_ShaderProgram>& theProgram)
{
  throw Standard_NotImplemented("OpenGl_Context::BindProgram");
}

quorvane::handle<OpenGl_TextureSet> OpenGl_Context::BindTextures(const quorvane::handle<OpenGl_TextureSet>& theTextures, const quorvane::handle<OpenGl_ShaderProgram>& theProgram)
{
  throw Standard_NotImplemented("OpenGl_Context::BindTextures");
}

void OpenGl_Context::SetColor4fv(const Graphic3d_Vec4& theColor)
{
  throw Standard_NotImplemented("OpenGl_Context::SetColor4fv");
}

void OpenGl_Context::SetTypeOfLine(Aspect_TypeOfLine theType, Standard_ShortReal theFactor)
{
  throw Standard_NotImplemented("OpenGl_Context::SetTypeOfLine");
}

void OpenGl_Context::SetLinePattern(uint16_t thePattern, Standard_Integer theFactor)
{
  throw Standard_NotImplemented("OpenGl_Context::SetLinePattern");
}

void OpenGl_Context::SetLineWidth(Standard_ShortReal theWidth)
{
  throw Standard_NotImplemented("OpenGl_Context::SetLineWidth");
}

void OpenGl_Context::SetPointSize(Standard_ShortReal theSize)
{
  throw Standard_NotImplemented("OpenGl_Context::SetPointSize");
}

void OpenGl_Context::SetPolygonOffset(const Graphic3d_PolygonOffset& theOffset)
{
  throw Standard_NotImplemented("OpenGl_Context::SetPolygonOffset");
}

void OpenGl_Context::SetCullBackFaces(Standard_Boolean theToEnable)
{
  throw Standard_NotImplemented("OpenGl_Context::SetCullBackFaces");
}

Standard_Boolean OpenGl_Context::SetColorMask(Standard_Boolean theToWriteColor)
{
  throw Standard_NotImplemented("OpenGl_Context::SetColorMask");
}

Standard_Boolean OpenGl_Context::SetSampleAlphaToCoverage(Standard_Boolean theToEnable)
{
  throw Standard_NotImplemented("OpenGl_Context::SetSampleAlphaToCoverage");
}

void OpenGl_Context::SetDrawBuffer(Standard_Integer theDrawBuffer)
{
  throw Standard_NotImplemented("OpenGl_Context::SetDrawBuffer");
}

void OpenGl_Context::SetReadBuffer(Standard_Integer theReadBuffer)
{
  throw Standard_NotImplemented("OpenGl_Context::SetReadBuffer");
}

void OpenGl_Context::ResizeViewport(const Standard_Integer theRect[4])
{
  throw Standard_NotImplemented("OpenGl_Context::ResizeViewport");
}

Standard_Boolean OpenGl_Context::ShareResource(const TCollection_AsciiString& theKey, const quorvane::handle<OpenGl_Resource>& theResource)
{
  throw Standard_NotImplemented("OpenGl_Context::ShareResource");
}

void OpenGl_Context::ReleaseResource(const TCollection_AsciiString& theKey, Standard_Boolean theToDelay)
{
  throw Standard_NotImplemented("OpenGl_Context::ReleaseResource");
}

void OpenGl_Context::DelayedRelease(const quorvane::handle<OpenGl_Resource>& theResource)
{
  throw Standard_NotImplemented("OpenGl_Context::DelayedRelease");
}

void OpenGl_Context::DelayedRelease(OpenGl_Element* theElement)
{
  throw Standard_NotImplemented("OpenGl_Context::DelayedRelease");
}

void OpenGl_Context::ReleaseDelayed()
{
  throw Standard_NotImplemented("OpenGl_Context::ReleaseDelayed");
}

Standard_Boolean OpenGl_Context::ResetErrors(Standard_Boolean theToPrintErrors)
{
  throw Standard_NotImplemented("OpenGl_Context::ResetErrors");
}

void OpenGl_Context::PushMessage(Message_Gravity theGravity, const TCollection_AsciiString& theMessage, Standard_Boolean theToReportOnce)
{
  throw Standard_NotImplemented("OpenGl_Context::PushMessage");
}

void OpenGl_Context::DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const
{
  throw Standard_NotImplemented("OpenGl_Context::DiagnosticInformation");
}

Standard_Boolean OpenGl_Context::init(Standard_Boolean theIsCoreProfile)
{
  throw Standard_NotImplemented("OpenGl_Context::init");
}

