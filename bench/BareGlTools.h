// What the frame benchmarks share: Mesa's llvmpipe whatever the machine
// has, a generated sphere, frame statistics, the triangle arrays a view
// draws, and a bare OpenGL draw of such arrays to measure the viewer against.
#ifndef BareGlTools_HeaderFile
#define BareGlTools_HeaderFile

#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// epoxy after every header that might bring GL declarations of its own
#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace BareGlTools
{
  //! Mesa's software rasteriser whatever the machine has, before any context exists;
  //! LP_NUM_THREADS (4 unless set) on a shared machine.
  inline void useLlvmpipe()
  {
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    ::setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    ::setenv("LP_NUM_THREADS", "4", 0);
    ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/usr/share/glvnd/egl_vendor.d/50_mesa.json", 0);
  }

  using Clock = std::chrono::steady_clock;

  inline double millisecondsSince(const Clock::time_point& theStart)
  {
    return std::chrono::duration<double, std::milli>(Clock::now() - theStart).count();
  }

  //! Median and 95th percentile of frame times (ms).
  struct FrameStats
  {
    double Median = 0.0;
    double P95 = 0.0;

    static FrameStats Of(std::vector<double> theFrames)
    {
      FrameStats aStats;
      if (theFrames.empty())
      {
        return aStats;
      }
      std::sort(theFrames.begin(), theFrames.end());
      aStats.Median = theFrames[theFrames.size() / 2];
      aStats.P95 = theFrames[std::min(theFrames.size() - 1, size_t(std::ceil(0.95 * double(theFrames.size()))) - 1)];
      return aStats;
    }
  };

  //! theCamera turned by one of theNbSteps steps of a full turn about the vertical through its centre.
  inline void orbitStep(const quorvane::handle<Graphic3d_Camera>& theCamera, int theNbSteps)
  {
    gp_Trsf aTurn;
    aTurn.SetRotation(gp_Ax1(theCamera->Center(), gp_Dir(0.0, 0.0, 1.0)), 2.0 * M_PI / theNbSteps);
    theCamera->Transform(aTurn);
  }

  //! Size of the binary STL writeSphereStl makes.
  inline uintmax_t sphereStlSize(int theNbQuads) { return 84 + uintmax_t(2) * theNbQuads * theNbQuads * 50; }

  //! The binary STL of a unit sphere of theNbQuads x theNbQuads quads, two triangles each.
  inline bool writeSphereStl(const std::string& thePath, int theNbQuads)
  {
    std::ofstream aFile(thePath, std::ios::binary);
    char aHeader[80] = "sphere of the frame benchmarks";
    aFile.write(aHeader, sizeof(aHeader));
    const uint32_t aNbTriangles = uint32_t(2 * theNbQuads * theNbQuads);
    aFile.write(reinterpret_cast<const char*>(&aNbTriangles), 4);
    auto aPoint = [theNbQuads](int theU, int theV) {
      const double aLon = 2.0 * M_PI * theU / theNbQuads, aLat = -M_PI / 2 + M_PI * theV / theNbQuads;
      return gp_Pnt(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
    };
    std::vector<char> aRecords;
    aRecords.reserve(size_t(theNbQuads) * 2 * 50);
    for (int aV = 0; aV < theNbQuads; ++aV)
    {
      aRecords.clear();
      for (int aU = 0; aU < theNbQuads; ++aU)
      {
        const gp_Pnt aQuad[4] = {aPoint(aU, aV), aPoint(aU + 1, aV), aPoint(aU + 1, aV + 1), aPoint(aU, aV + 1)};
        static const int THE_TRIANGLES[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const int* aTri : THE_TRIANGLES)
        {
          float aRecord[12] = {};
          const gp_Vec aNormal = gp_Vec(aQuad[aTri[0]], aQuad[aTri[1]]).Crossed(gp_Vec(aQuad[aTri[0]], aQuad[aTri[2]]));
          const double aLength = aNormal.Magnitude();
          for (int aComp = 0; aComp < 3; ++aComp)
            aRecord[aComp] = aLength > 0.0 ? float(aNormal.Coord(aComp + 1) / aLength) : 0.0f;
          for (int aCorner = 0; aCorner < 3; ++aCorner)
            for (int aComp = 0; aComp < 3; ++aComp)
              aRecord[3 + 3 * aCorner + aComp] = float(aQuad[aTri[aCorner]].Coord(aComp + 1));
          const char* aBytes = reinterpret_cast<const char*>(aRecord);
          aRecords.insert(aRecords.end(), aBytes, aBytes + 48);
          aRecords.push_back(0);
          aRecords.push_back(0);
        }
      }
      aFile.write(aRecords.data(), std::streamsize(aRecords.size()));
    }
    return bool(aFile);
  }

  //! Indexed triangles: the vertex bytes (position first, normal when present) and the indices.
  struct TriangleArray
  {
    quorvane::handle<Graphic3d_Buffer> Attributes;
    quorvane::handle<Graphic3d_IndexBuffer> Indices;
  };

  //! The indexed triangle arrays of theGroups' elements.
  inline void collectTriangleArrays(const Graphic3d_SequenceOfGroup& theGroups, std::vector<TriangleArray>& theArrays)
  {
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(theGroups); aGroupIter.More(); aGroupIter.Next())
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More();
           anIter.Next())
        if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Array
            && anIter.Value().ArrayType == Graphic3d_TOPA_TRIANGLES && !anIter.Value().Indices.IsNull())
          theArrays.push_back({anIter.Value().Attributes, anIter.Value().Indices});
  }

  inline size_t countTriangles(const std::vector<TriangleArray>& theArrays)
  {
    size_t aNb = 0;
    for (const TriangleArray& anArray : theArrays)
      aNb += size_t(anArray.Indices->NbElements) / 3;
    return aNb;
  }

  //! A core-profile context of our own, current without a surface.
  class BareContext
  {
  public:
    bool Init()
    {
      myDisplay = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      EGLint aMajor = 0, aMinor = 0;
      if (myDisplay == EGL_NO_DISPLAY || eglInitialize(myDisplay, &aMajor, &aMinor) != EGL_TRUE
          || eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
        return false;
      const EGLint anAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                  EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
      myContext = eglCreateContext(myDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, anAttribs);
      return myContext != EGL_NO_CONTEXT
          && eglMakeCurrent(myDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, myContext) == EGL_TRUE;
    }

    ~BareContext()
    {
      if (myContext != EGL_NO_CONTEXT)
      {
        eglMakeCurrent(myDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(myDisplay, myContext);
      }
    }

  private:
    EGLDisplay myDisplay = EGL_NO_DISPLAY;
    EGLContext myContext = EGL_NO_CONTEXT;
  };

  //! Arrays in buffers of our own, drawn by a GLSL 3.30 program of our own
  //! (a colour lit by an ambient light and a headlight, or unlit) into an
  //! sRGB frame buffer with depth and stencil, as the viewer's scene buffer.
  class BareDraw
  {
  public:
    BareDraw(int theWidth, int theHeight) : myWidth(theWidth), myHeight(theHeight) {}

    //! Creates the frame buffer, uploads the arrays and builds the program, in the current context;
    //! false when something fails.
    bool Upload(const std::vector<TriangleArray>& theArrays, bool theIsLit = true)
    {
      glGenFramebuffers(1, &myFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, myFbo);
      glGenRenderbuffers(1, &myColor);
      glBindRenderbuffer(GL_RENDERBUFFER, myColor);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, myWidth, myHeight);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, myColor);
      glGenRenderbuffers(1, &myDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, myDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, myWidth, myHeight);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, myDepth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;

      for (const TriangleArray& anArray : theArrays)
      {
        const Graphic3d_Buffer& anAttribs = *anArray.Attributes;
        const Graphic3d_IndexBuffer& anIndices = *anArray.Indices;
        const int aNormIndex = anAttribs.FindAttribute(Graphic3d_TOA_NORM);
        Mesh aMesh;
        glGenVertexArrays(1, &aMesh.Vao);
        glBindVertexArray(aMesh.Vao);
        glGenBuffers(1, &aMesh.Vbo);
        glBindBuffer(GL_ARRAY_BUFFER, aMesh.Vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(anAttribs.Stride) * anAttribs.NbElements, anAttribs.Data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, anAttribs.Stride,
                              reinterpret_cast<const void*>(size_t(anAttribs.AttributeOffset(0))));
        if (aNormIndex >= 0)
        {
          glEnableVertexAttribArray(1);
          glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, anAttribs.Stride,
                                reinterpret_cast<const void*>(size_t(anAttribs.AttributeOffset(aNormIndex))));
        }
        glGenBuffers(1, &aMesh.Ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, aMesh.Ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(anIndices.Stride) * anIndices.NbElements, anIndices.Data(),
                     GL_STATIC_DRAW);
        aMesh.NbIndices = anIndices.NbElements;
        aMesh.IndexType = anIndices.Stride == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        myMeshes.push_back(aMesh);
      }
      glBindVertexArray(0);

      myProgram = glCreateProgram();
      const GLuint aVert = compile(GL_VERTEX_SHADER, THE_VERTEX_SHADER);
      const GLuint aFrag = compile(GL_FRAGMENT_SHADER, THE_FRAGMENT_SHADER);
      glAttachShader(myProgram, aVert);
      glAttachShader(myProgram, aFrag);
      glLinkProgram(myProgram);
      glDeleteShader(aVert);
      glDeleteShader(aFrag);
      GLint isLinked = GL_FALSE;
      glGetProgramiv(myProgram, GL_LINK_STATUS, &isLinked);
      myIsLit = theIsLit;
      return isLinked == GL_TRUE;
    }

    //! One frame with theCamera's matrices, finished; the bindings are undone after it.
    void Draw(const quorvane::handle<Graphic3d_Camera>& theCamera)
    {
      glBindFramebuffer(GL_FRAMEBUFFER, myFbo);
      glViewport(0, 0, myWidth, myHeight);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_TRUE);
      glEnable(GL_FRAMEBUFFER_SRGB);
      glUseProgram(myProgram);
      glUniformMatrix4fv(glGetUniformLocation(myProgram, "uView"), 1, GL_FALSE, theCamera->OrientationMatrixF().GetData());
      glUniformMatrix4fv(glGetUniformLocation(myProgram, "uProj"), 1, GL_FALSE, theCamera->ProjectionMatrixF().GetData());
      glUniform3f(glGetUniformLocation(myProgram, "uColor"), 1.0f, 0.4f, 0.0f);
      glUniform1i(glGetUniformLocation(myProgram, "uIsLit"), myIsLit ? 1 : 0);
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      for (const Mesh& aMesh : myMeshes)
      {
        glBindVertexArray(aMesh.Vao);
        glDrawElements(GL_TRIANGLES, aMesh.NbIndices, aMesh.IndexType, nullptr);
      }
      glFinish();
      // a driver sharing the context finds the state it expects
      glBindVertexArray(0);
      glUseProgram(0);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    ~BareDraw()
    {
      for (const Mesh& aMesh : myMeshes)
      {
        glDeleteBuffers(1, &aMesh.Vbo);
        glDeleteBuffers(1, &aMesh.Ibo);
        glDeleteVertexArrays(1, &aMesh.Vao);
      }
      if (myProgram != 0)
        glDeleteProgram(myProgram);
      glDeleteRenderbuffers(1, &myColor);
      glDeleteRenderbuffers(1, &myDepth);
      glDeleteFramebuffers(1, &myFbo);
    }

  private:
    static constexpr const char* THE_VERTEX_SHADER = R"GLSL(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec3 uColor;
uniform int uIsLit;
out vec4 vColor;
void main()
{
  vec4 aViewPos = uView * vec4(aPos, 1.0);
  gl_Position = uProj * aViewPos;
  if (uIsLit == 0)
  {
    vColor = vec4(uColor, 1.0);
    return;
  }
  vec3 aN = normalize(mat3(uView) * aNormal);
  // an ambient light and a headlight along -Z, Blinn-Phong
  float aDiff = max(dot(aN, vec3(0.0, 0.0, 1.0)), 0.0);
  float aSpec = pow(aDiff, 32.0);
  vColor = vec4(uColor * (0.2 + aDiff) + vec3(0.3 * aSpec), 1.0);
}
)GLSL";

    static constexpr const char* THE_FRAGMENT_SHADER = R"GLSL(#version 330 core
in vec4 vColor;
out vec4 aFragColor;
void main() { aFragColor = vColor; }
)GLSL";

    struct Mesh
    {
      GLuint Vao = 0, Vbo = 0, Ibo = 0;
      GLsizei NbIndices = 0;
      GLenum IndexType = GL_UNSIGNED_INT;
    };

    static GLuint compile(GLenum theKind, const char* theSource)
    {
      const GLuint aShader = glCreateShader(theKind);
      glShaderSource(aShader, 1, &theSource, nullptr);
      glCompileShader(aShader);
      return aShader;
    }

    int myWidth, myHeight;
    bool myIsLit = true;
    GLuint myFbo = 0, myColor = 0, myDepth = 0, myProgram = 0;
    std::vector<Mesh> myMeshes;
  };
} // namespace BareGlTools

#endif
