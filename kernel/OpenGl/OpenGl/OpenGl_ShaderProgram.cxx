#include <OpenGl_ShaderProgram.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_ShaderProgram::OpenGl_ShaderProgram(const TCollection_AsciiString& theId)
: myResourceId(theId),
  myProgramID(NO_PROGRAM),
  myIsLinked(Standard_False),
  myNbLightsMax(0),
  myNbClipPlanesMax(0),
  myHasAlphaTest(Standard_False),
  myHasWeightOitOutput(Standard_False)
{
  for (GLint& aLocation : myStateLocations)
    aLocation = INVALID_LOCATION;
  for (Standard_Size& aState : myCurrentState)
    aState = 0;
}

OpenGl_ShaderProgram::~OpenGl_ShaderProgram() {}

Standard_Boolean OpenGl_ShaderProgram::Initialize(const quorvane::handle<OpenGl_Context>& theCtx, const TCollection_AsciiString& theVertexSource, const TCollection_AsciiString& theFragmentSource, const TCollection_AsciiString& theGeometrySource)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::Initialize");
}

void OpenGl_ShaderProgram::Release(OpenGl_Context* theCtx)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::Release");
}

Standard_Boolean OpenGl_ShaderProgram::FetchInfoLog(const quorvane::handle<OpenGl_Context>& theCtx, TCollection_AsciiString& theLog)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::FetchInfoLog");
}

GLint OpenGl_ShaderProgram::GetUniformLocation(const quorvane::handle<OpenGl_Context>& theCtx, const GLchar* theName) const
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::GetUniformLocation");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLint theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLfloat theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec2& theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec3& theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec4& theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec2i& theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec4i& theValue)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Mat4& theValue, GLboolean theToTranspose)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLuint theCount, const GLint* theData)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLuint theCount, const Graphic3d_Vec4* theData)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLuint theCount, const Graphic3d_Mat4* theData)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetUniform");
}

Standard_Boolean OpenGl_ShaderProgram::SetSampler(const quorvane::handle<OpenGl_Context>& theCtx, const GLchar* theName, Graphic3d_TextureUnit theTextureUnit)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::SetSampler");
}

Standard_Size OpenGl_ShaderProgram::ActiveState(Standard_Integer theKind) const
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::ActiveState");
}

void OpenGl_ShaderProgram::UpdateState(Standard_Integer theKind, Standard_Size theRevision)
{
  throw Standard_NotImplemented("OpenGl_ShaderProgram::UpdateState");
}

