#include <OpenGl_ShaderObject.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

#include <vector>

OpenGl_ShaderObject::OpenGl_ShaderObject(GLenum theType)
: myType(theType),
  myShaderID(NO_SHADER)
{
}

OpenGl_ShaderObject::~OpenGl_ShaderObject() {}

Standard_Boolean OpenGl_ShaderObject::Create(const quorvane::handle<OpenGl_Context>&)
{
  if (myShaderID == NO_SHADER)
    myShaderID = glCreateShader(myType);
  return myShaderID != NO_SHADER;
}

void OpenGl_ShaderObject::Release(OpenGl_Context* theCtx)
{
  if (myShaderID != NO_SHADER && theCtx != nullptr && theCtx->IsValid())
    glDeleteShader(myShaderID);
  myShaderID = NO_SHADER;
}

Standard_Boolean OpenGl_ShaderObject::FetchInfoLog(const quorvane::handle<OpenGl_Context>&, TCollection_AsciiString& theLog) const
{
  theLog.Clear();
  if (myShaderID == NO_SHADER)
    return Standard_False;
  GLint aLength = 0;
  glGetShaderiv(myShaderID, GL_INFO_LOG_LENGTH, &aLength);
  if (aLength <= 1)
    return Standard_False;
  std::vector<GLchar> aLog(size_t(aLength) + 1, '\0');
  glGetShaderInfoLog(myShaderID, aLength, nullptr, aLog.data());
  theLog = aLog.data();
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderObject::LoadAndCompile(const quorvane::handle<OpenGl_Context>& theCtx,
                                                     const TCollection_AsciiString& theId,
                                                     const TCollection_AsciiString& theSource,
                                                     Standard_Boolean theToPrintSource)
{
  if (!Create(theCtx))
    return Standard_False;
  const GLchar* aSrc = theSource.ToCString();
  glShaderSource(myShaderID, 1, &aSrc, nullptr);
  glCompileShader(myShaderID);
  GLint aStatus = GL_FALSE;
  glGetShaderiv(myShaderID, GL_COMPILE_STATUS, &aStatus);
  TCollection_AsciiString aLog;
  FetchInfoLog(theCtx, aLog);
  const char* aStage = myType == GL_VERTEX_SHADER ? "vertex" : (myType == GL_GEOMETRY_SHADER ? "geometry" : "fragment");
  if (aStatus != GL_TRUE)
  {
    TCollection_AsciiString aMsg = TCollection_AsciiString("GLSL program ") + theId + ": the " + aStage
                                 + " stage failed to compile:\n" + aLog;
    if (theToPrintSource)
      aMsg += TCollection_AsciiString("\nSource:\n") + theSource;
    theCtx->PushMessage(Message_Fail, aMsg);
    Release(theCtx.get());
    return Standard_False;
  }
  if (!aLog.IsEmpty() && theCtx->Options()->glslWarnings)
    theCtx->PushMessage(Message_Warning, TCollection_AsciiString("GLSL program ") + theId + ", " + aStage
                                         + " stage compiled with warnings:\n" + aLog);
  return Standard_True;
}
