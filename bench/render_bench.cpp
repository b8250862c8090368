// Frame time of the OpenGL driver against a bare OpenGL draw of the same
// buffers, 1920 x 1080 on Mesa's llvmpipe: a sphere of 1,000,000 or
// 5,000,000 triangles (indexed, positions and normals), lit per vertex by an
// ambient and a directional light (second argument 1), or unlit (0), which
// leaves the cost of the frame around the draw.
//
// Driver: V3d_View::Redraw of one structure on an off-screen view (the
// driver's own EGL context), glFinish. Bare: a context of our own, the same
// vertex and index bytes in one VAO, a GLSL 3.30 program lighting the same
// way, drawn into an sRGB frame buffer with depth of the same size (as the
// driver's scene buffer), glFinish. Both clear colour and depth and use the
// driver's camera matrices, so they draw the same pixels.
//
// llvmpipe uses LP_NUM_THREADS threads (4 here unless set) on a shared machine.
#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Structure.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace
{
  const int THE_WIDTH = 1920;
  const int THE_HEIGHT = 1080;

  //! Mesa's software rasteriser whatever the machine has, before any context exists.
  struct RenderEnvironment
  {
    RenderEnvironment()
    {
      ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
      ::setenv("GALLIUM_DRIVER", "llvmpipe", 0);
      ::setenv("LP_NUM_THREADS", "4", 0);
      ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/usr/share/glvnd/egl_vendor.d/50_mesa.json", 0);
    }
  } const THE_ENVIRONMENT;

  //! A sphere of radius 1 made of theNbU x theNbV quads split in two, shared nodes, outward normals.
  const quorvane::handle<Graphic3d_ArrayOfTriangles>& sphereOf(int theNbTriangles)
  {
    static std::map<int, quorvane::handle<Graphic3d_ArrayOfTriangles>> THE_SPHERES;
    quorvane::handle<Graphic3d_ArrayOfTriangles>& aSphere = THE_SPHERES[theNbTriangles];
    if (!aSphere.IsNull())
      return aSphere;
    const int aNbV = int(std::sqrt(theNbTriangles / 4.0)), aNbU = theNbTriangles / (2 * aNbV);
    aSphere = new Graphic3d_ArrayOfTriangles((aNbU + 1) * (aNbV + 1), aNbU * aNbV * 6, Graphic3d_ArrayFlags_VertexNormal);
    for (int aV = 0; aV <= aNbV; ++aV)
      for (int aU = 0; aU <= aNbU; ++aU)
      {
        const double aLon = 2.0 * M_PI * aU / aNbU, aLat = -M_PI / 2 + M_PI * aV / aNbV;
        const gp_Dir aDir(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
        aSphere->AddVertex(gp_Pnt(aDir.XYZ()), aDir);
      }
    for (int aV = 0; aV < aNbV; ++aV)
      for (int aU = 0; aU < aNbU; ++aU)
      {
        const int a00 = 1 + aV * (aNbU + 1) + aU, a01 = a00 + 1, a10 = a00 + aNbU + 1, a11 = a10 + 1;
        aSphere->AddEdges(a00, a01, a11);
        aSphere->AddEdges(a00, a11, a10);
      }
    return aSphere;
  }

  //! The camera both draws use: the sphere seen from the side, filling the height.
  void setupCamera(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    theCamera->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
    theCamera->SetEyeAndCenter(gp_Pnt(3.0, -4.0, 2.0), gp_Pnt(0.0, 0.0, 0.0));
    theCamera->SetUp(gp_Dir(0.0, 0.0, 1.0));
    theCamera->SetScale(2.2);
    theCamera->SetZRange(1.0, 10.0);
    theCamera->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
  }

  //! The driver: one structure of the sphere, lit per vertex, on an off-screen view of its own context.
  void BM_Driver(benchmark::State& theState)
  {
    const quorvane::handle<Graphic3d_ArrayOfTriangles>& aSphere = sphereOf(int(theState.range(0)));
    quorvane::handle<OpenGl_GraphicDriver> aDriver =
      new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_True);
    quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(aDriver);
    aViewer->SetDefaultLights();
    quorvane::handle<V3d_View> aView = new V3d_View(aViewer, V3d_ORTHOGRAPHIC);
    aView->SetWindow(new Aspect_NeutralWindow(THE_WIDTH, THE_HEIGHT));
    aView->SetImmediateUpdate(Standard_False);
    aView->SetAutoZFitMode(Standard_False);
    if (aDriver->GetSharedContext().IsNull())
    {
      theState.SkipWithError("no OpenGL 3.3 context");
      return;
    }
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetInteriorColor(Quantity_Color(Quantity_NOC_ORANGE));
    anAspect->SetShadingModel(theState.range(1) != 0 ? Graphic3d_TOSM_VERTEX : Graphic3d_TOSM_UNLIT);
    quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(aViewer->StructureManager());
    quorvane::handle<Graphic3d_Group> aGroup = aStruct->NewGroup();
    aGroup->SetGroupPrimitivesAspect(anAspect);
    aGroup->AddPrimitiveArray(aSphere);
    aStruct->Display();
    setupCamera(aView->Camera());

    // the first frame uploads the buffers and builds the program
    aView->Redraw();
    glFinish();
    for (auto _ : theState)
    {
      aView->Invalidate();
      aView->Redraw();
      glFinish();
    }
    theState.counters["triangles"] = double(aSphere->ItemNumber());
    aStruct->Erase();
    aView->Remove();
  }

  // ---------------------------------------------------------------- the bare draw

  const char* const THE_VERTEX_SHADER = R"GLSL(#version 330 core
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
  float aSpec = pow(max(dot(aN, vec3(0.0, 0.0, 1.0)), 0.0), 32.0);
  vColor = vec4(uColor * (0.2 + aDiff) + vec3(0.3 * aSpec), 1.0);
}
)GLSL";

  const char* const THE_FRAGMENT_SHADER = R"GLSL(#version 330 core
in vec4 vColor;
out vec4 aFragColor;
void main() { aFragColor = vColor; }
)GLSL";

  GLuint compile(GLenum theKind, const char* theSource)
  {
    const GLuint aShader = glCreateShader(theKind);
    glShaderSource(aShader, 1, &theSource, nullptr);
    glCompileShader(aShader);
    return aShader;
  }

  //! A core-profile context of our own, current without a surface.
  struct BareContext
  {
    EGLDisplay Display = EGL_NO_DISPLAY;
    EGLContext Context = EGL_NO_CONTEXT;

    bool Init()
    {
      Display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      EGLint aMajor = 0, aMinor = 0;
      if (Display == EGL_NO_DISPLAY || eglInitialize(Display, &aMajor, &aMinor) != EGL_TRUE
          || eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
        return false;
      const EGLint anAttribs[] = { EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE };
      Context = eglCreateContext(Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, anAttribs);
      return Context != EGL_NO_CONTEXT && eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context) == EGL_TRUE;
    }

    ~BareContext()
    {
      if (Context != EGL_NO_CONTEXT)
      {
        eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(Display, Context);
      }
    }
  };

  void BM_BareGl(benchmark::State& theState)
  {
    const quorvane::handle<Graphic3d_ArrayOfTriangles>& aSphere = sphereOf(int(theState.range(0)));
    BareContext aContext;
    if (!aContext.Init())
    {
      theState.SkipWithError("no OpenGL 3.3 core context through EGL");
      return;
    }

    // the frame buffer of the driver's scene: sRGB colour, depth and stencil
    GLuint aFbo = 0, aColor = 0, aDepth = 0;
    glGenFramebuffers(1, &aFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, aFbo);
    glGenRenderbuffers(1, &aColor);
    glBindRenderbuffer(GL_RENDERBUFFER, aColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, THE_WIDTH, THE_HEIGHT);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, aColor);
    glGenRenderbuffers(1, &aDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, aDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, THE_WIDTH, THE_HEIGHT);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, aDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
      theState.SkipWithError("incomplete frame buffer");
      return;
    }

    // the very bytes of the driver's array
    const Graphic3d_Buffer& anAttribs = *aSphere->Attributes();
    const Graphic3d_IndexBuffer& anIndices = *aSphere->Indices();
    GLuint aVao = 0, aVbo = 0, anIbo = 0;
    glGenVertexArrays(1, &aVao);
    glBindVertexArray(aVao);
    glGenBuffers(1, &aVbo);
    glBindBuffer(GL_ARRAY_BUFFER, aVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(anAttribs.Stride) * anAttribs.NbElements, anAttribs.Data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, anAttribs.Stride, reinterpret_cast<const void*>(size_t(anAttribs.AttributeOffset(0))));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, anAttribs.Stride, reinterpret_cast<const void*>(size_t(anAttribs.AttributeOffset(1))));
    glGenBuffers(1, &anIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, anIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(anIndices.Stride) * anIndices.NbElements, anIndices.Data(), GL_STATIC_DRAW);
    const GLenum anIndexType = anIndices.Stride == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

    const GLuint aProgram = glCreateProgram();
    glAttachShader(aProgram, compile(GL_VERTEX_SHADER, THE_VERTEX_SHADER));
    glAttachShader(aProgram, compile(GL_FRAGMENT_SHADER, THE_FRAGMENT_SHADER));
    glLinkProgram(aProgram);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(aProgram, GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE)
    {
      theState.SkipWithError("the program does not link");
      return;
    }
    glUseProgram(aProgram);
    quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera();
    setupCamera(aCamera);
    glUniformMatrix4fv(glGetUniformLocation(aProgram, "uView"), 1, GL_FALSE, aCamera->OrientationMatrixF().GetData());
    glUniformMatrix4fv(glGetUniformLocation(aProgram, "uProj"), 1, GL_FALSE, aCamera->ProjectionMatrixF().GetData());
    glUniform3f(glGetUniformLocation(aProgram, "uColor"), 1.0f, 0.4f, 0.0f);
    glUniform1i(glGetUniformLocation(aProgram, "uIsLit"), GLint(theState.range(1)));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_FRAMEBUFFER_SRGB);
    glViewport(0, 0, THE_WIDTH, THE_HEIGHT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);

    auto aDraw = [&]() {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      glDrawElements(GL_TRIANGLES, anIndices.NbElements, anIndexType, nullptr);
      glFinish();
    };
    aDraw();
    for (auto _ : theState)
      aDraw();
    theState.counters["triangles"] = double(aSphere->ItemNumber());

    glDeleteProgram(aProgram);
    glDeleteBuffers(1, &aVbo);
    glDeleteBuffers(1, &anIbo);
    glDeleteVertexArrays(1, &aVao);
    glDeleteRenderbuffers(1, &aColor);
    glDeleteRenderbuffers(1, &aDepth);
    glDeleteFramebuffers(1, &aFbo);
  }
}

BENCHMARK(BM_Driver)->ArgsProduct({ { 1000000, 5000000 }, { 1, 0 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_BareGl)->ArgsProduct({ { 1000000, 5000000 }, { 1, 0 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();
