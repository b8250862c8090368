#ifndef OpenGl_GlFunctions_HeaderFile
#define OpenGl_GlFunctions_HeaderFile

#include <Standard_TypeDef.hxx>

// The driver resolves OpenGL through libepoxy, whose header defines every
// GL name as a macro and must come before any other GL header. Public
// headers therefore include no GL header at all: they repeat the scalar
// types (identical to the Khronos ones, so either may come first) and give
// the application the calls it needs through OpenGl_GlFunctions. Code of
// the driver includes epoxy through OpenGl_Gl.pxx, after this header.
#ifdef EPOXY_GL_H
  #error "include OpenGl headers before epoxy/gl.h (OpenGl_Gl.pxx does it in the right order)"
#endif

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef int GLint;
typedef unsigned int GLuint;
typedef int GLsizei;
typedef float GLfloat;
typedef double GLdouble;
typedef unsigned char GLubyte;
typedef char GLchar;

//! The OpenGL calls an application makes around the driver's drawing (in
//! the context the driver uses, current on the calling thread). The
//! context hands out this table by version (OpenGl_Context::Functions);
//! a null table means that level is not available.
class OpenGl_GlFunctions
{
public:
  GLenum glGetError() const;
  const GLubyte* glGetString(GLenum theName) const;
  void glGetIntegerv(GLenum theName, GLint* theParams) const;
  void glEnable(GLenum theCap) const;
  void glDisable(GLenum theCap) const;
  GLboolean glIsEnabled(GLenum theCap) const;
  void glViewport(GLint theX, GLint theY, GLsizei theWidth, GLsizei theHeight) const;
  void glClearColor(GLfloat theRed, GLfloat theGreen, GLfloat theBlue, GLfloat theAlpha) const;
  void glClearDepth(GLdouble theDepth) const;
  void glClear(GLbitfield theMask) const;
  void glColorMask(GLboolean theRed, GLboolean theGreen, GLboolean theBlue, GLboolean theAlpha) const;
  void glDepthMask(GLboolean theFlag) const;
  void glDepthFunc(GLenum theFunc) const;
  void glBlendFunc(GLenum theSrc, GLenum theDst) const;
  void glLineWidth(GLfloat theWidth) const;
  void glPixelStorei(GLenum theName, GLint theParam) const;
  void glReadPixels(GLint theX, GLint theY, GLsizei theWidth, GLsizei theHeight,
                    GLenum theFormat, GLenum theType, void* thePixels) const;
  void glActiveTexture(GLenum theTexture) const;
  void glBindTexture(GLenum theTarget, GLuint theTexture) const;
  void glUseProgram(GLuint theProgram) const;
  void glBindFramebuffer(GLenum theTarget, GLuint theFramebuffer) const;
  void glFlush() const;
  void glFinish() const;
};

#endif
