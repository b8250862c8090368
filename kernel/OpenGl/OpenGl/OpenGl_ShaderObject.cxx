#include <OpenGl_ShaderObject.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_ShaderObject::OpenGl_ShaderObject(GLenum theType)
: myType(theType),
  myShaderID(NO_SHADER)
{
}

OpenGl_ShaderObject::~OpenGl_ShaderObject() {}

Standard_Boolean OpenGl_ShaderObject::Create(const quorvane::handle<OpenGl_Context>& theCtx)
{
  throw Standard_NotImplemented("OpenGl_ShaderObject::Create");
}

void OpenGl_ShaderObject::Release(OpenGl_Context* theCtx)
{
  throw Standard_NotImplemented("OpenGl_ShaderObject::Release");
}

Standard_Boolean OpenGl_ShaderObject::LoadAndCompile(const quorvane::handle<OpenGl_Context>& theCtx, const TCollection_AsciiString& theId, const TCollection_AsciiString& theSource, Standard_Boolean theToPrintSource)
{
  throw Standard_NotImplemented("OpenGl_ShaderObject::LoadAndCompile");
}

Standard_Boolean OpenGl_ShaderObject::FetchInfoLog(const quorvane::handle<OpenGl_Context>& theCtx, TCollection_AsciiString& theLog) const
{
  throw Standard_NotImplemented("OpenGl_ShaderObject::FetchInfoLog");
}

