#include <OpenGl_GlFunctions.hxx>

#include <epoxy/gl.h>

// epoxy maps every GL name onto its dispatch pointer with a macro; the
// members keep the GL names, so the macros go before the definitions.
#undef glGetError
#undef glGetString
#undef glGetIntegerv
#undef glEnable
#undef glDisable
#undef glIsEnabled
#undef glViewport
#undef glClearColor
#undef glClearDepth
#undef glClear
#undef glColorMask
#undef glDepthMask
#undef glDepthFunc
#undef glBlendFunc
#undef glLineWidth
#undef glPixelStorei
#undef glReadPixels
#undef glActiveTexture
#undef glBindTexture
#undef glUseProgram
#undef glBindFramebuffer
#undef glFlush
#undef glFinish

GLenum OpenGl_GlFunctions::glGetError() const { return epoxy_glGetError(); }
const GLubyte* OpenGl_GlFunctions::glGetString(GLenum theName) const { return epoxy_glGetString(theName); }
void OpenGl_GlFunctions::glGetIntegerv(GLenum theName, GLint* theParams) const { epoxy_glGetIntegerv(theName, theParams); }
void OpenGl_GlFunctions::glEnable(GLenum theCap) const { epoxy_glEnable(theCap); }
void OpenGl_GlFunctions::glDisable(GLenum theCap) const { epoxy_glDisable(theCap); }
GLboolean OpenGl_GlFunctions::glIsEnabled(GLenum theCap) const { return epoxy_glIsEnabled(theCap); }
void OpenGl_GlFunctions::glViewport(GLint theX, GLint theY, GLsizei theWidth, GLsizei theHeight) const
{
  epoxy_glViewport(theX, theY, theWidth, theHeight);
}
void OpenGl_GlFunctions::glClearColor(GLfloat theRed, GLfloat theGreen, GLfloat theBlue, GLfloat theAlpha) const
{
  epoxy_glClearColor(theRed, theGreen, theBlue, theAlpha);
}
void OpenGl_GlFunctions::glClearDepth(GLdouble theDepth) const { epoxy_glClearDepth(theDepth); }
void OpenGl_GlFunctions::glClear(GLbitfield theMask) const { epoxy_glClear(theMask); }
void OpenGl_GlFunctions::glColorMask(GLboolean theRed, GLboolean theGreen, GLboolean theBlue, GLboolean theAlpha) const
{
  epoxy_glColorMask(theRed, theGreen, theBlue, theAlpha);
}
void OpenGl_GlFunctions::glDepthMask(GLboolean theFlag) const { epoxy_glDepthMask(theFlag); }
void OpenGl_GlFunctions::glDepthFunc(GLenum theFunc) const { epoxy_glDepthFunc(theFunc); }
void OpenGl_GlFunctions::glBlendFunc(GLenum theSrc, GLenum theDst) const { epoxy_glBlendFunc(theSrc, theDst); }
void OpenGl_GlFunctions::glLineWidth(GLfloat theWidth) const { epoxy_glLineWidth(theWidth); }
void OpenGl_GlFunctions::glPixelStorei(GLenum theName, GLint theParam) const { epoxy_glPixelStorei(theName, theParam); }
void OpenGl_GlFunctions::glReadPixels(GLint theX, GLint theY, GLsizei theWidth, GLsizei theHeight,
                                      GLenum theFormat, GLenum theType, void* thePixels) const
{
  epoxy_glReadPixels(theX, theY, theWidth, theHeight, theFormat, theType, thePixels);
}
void OpenGl_GlFunctions::glActiveTexture(GLenum theTexture) const { epoxy_glActiveTexture(theTexture); }
void OpenGl_GlFunctions::glBindTexture(GLenum theTarget, GLuint theTexture) const { epoxy_glBindTexture(theTarget, theTexture); }
void OpenGl_GlFunctions::glUseProgram(GLuint theProgram) const { epoxy_glUseProgram(theProgram); }
void OpenGl_GlFunctions::glBindFramebuffer(GLenum theTarget, GLuint theFramebuffer) const
{
  epoxy_glBindFramebuffer(theTarget, theFramebuffer);
}
void OpenGl_GlFunctions::glFlush() const { epoxy_glFlush(); }
void OpenGl_GlFunctions::glFinish() const { epoxy_glFinish(); }
