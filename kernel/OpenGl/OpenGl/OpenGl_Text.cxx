#include <OpenGl_Text.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Text::OpenGl_Text(const quorvane::handle<Graphic3d_Text>& theTextParams)
: myText(theTextParams),
  myScaleHeight(1.0f),
  myToRebuild(Standard_True),
  myIs2d(Standard_False)
{
}

OpenGl_Text::~OpenGl_Text() {}

void OpenGl_Text::SetText(const quorvane::handle<Graphic3d_Text>& theTextParams)
{
  throw Standard_NotImplemented("OpenGl_Text::SetText");
}

void OpenGl_Text::Reset(const quorvane::handle<OpenGl_Context>& theCtx)
{
  throw Standard_NotImplemented("OpenGl_Text::Reset");
}

void OpenGl_Text::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_Text::Render");
}

void OpenGl_Text::Release(OpenGl_Context* theContext)
{
  throw Standard_NotImplemented("OpenGl_Text::Release");
}

void OpenGl_Text::UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const
{
  throw Standard_NotImplemented("OpenGl_Text::UpdateDrawStats");
}

Standard_Size OpenGl_Text::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_Text::EstimatedDataSize");
}

void OpenGl_Text::Render(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect, unsigned int theResolution, Font_Hinting theFontHinting) const
{
  throw Standard_NotImplemented("OpenGl_Text::Render");
}

void OpenGl_Text::StringSize(const quorvane::handle<OpenGl_Context>& theCtx, const NCollection_Utf8String& theText, const OpenGl_Aspects& theTextAspect, Standard_ShortReal theHeight, unsigned int theResolution, Font_Hinting theFontHinting, Standard_ShortReal& theWidth, Standard_ShortReal& theAscent, Standard_ShortReal& theDescent)
{
  throw Standard_NotImplemented("OpenGl_Text::StringSize");
}

TCollection_AsciiString OpenGl_Text::FontKey(const OpenGl_Aspects& theAspect, Standard_Integer theHeight, unsigned int theResolution, Font_Hinting theFontHinting)
{
  throw Standard_NotImplemented("OpenGl_Text::FontKey");
}

quorvane::handle<OpenGl_Font> OpenGl_Text::FindFont(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theAspect, Standard_Integer theHeight, unsigned int theResolution, Font_Hinting theFontHinting, const TCollection_AsciiString& theKey)
{
  throw Standard_NotImplemented("OpenGl_Text::FindFont");
}

void OpenGl_Text::buildVertexBuffers(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  throw Standard_NotImplemented("OpenGl_Text::buildVertexBuffers");
}

void OpenGl_Text::setupMatrix(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect, const Graphic3d_Vec3& theDVec) const
{
  throw Standard_NotImplemented("OpenGl_Text::setupMatrix");
}

void OpenGl_Text::drawText(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect) const
{
  throw Standard_NotImplemented("OpenGl_Text::drawText");
}

void OpenGl_Text::drawRect(const quorvane::handle<OpenGl_Context>& theCtx, const OpenGl_Aspects& theTextAspect, const Graphic3d_Vec4& theColorSubs) const
{
  throw Standard_NotImplemented("OpenGl_Text::drawRect");
}

