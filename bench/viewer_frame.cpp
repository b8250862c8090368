// The viewer's frames of a large mesh, offscreen at 1920 x 1080 on Mesa's
// llvmpipe, against bare OpenGL in the same context.
//
// A binary STL of 2,000,000 triangles (a sphere of 1000 x 1000 quads) is
// written once and read into a document. Then:
// - first frame: from the filled document to its first drawn frame (label
//   owners made, grouped and displayed, presentations built, fitted, drawn,
//   glFinish), against a bare upload and draw of the same vertex and index
//   arrays the presentations hold, in the viewer's own context (buffers
//   created and filled, a program built, drawn into an sRGB frame buffer
//   with depth, glFinish); target: at most 1.5 times the bare one;
// - orbit: 200 frames while the camera turns about the scene's centre
//   (Invalidate, Redraw, glFinish), median and 95th percentile, against 200
//   bare glDrawElements of those buffers with the turning camera's matrices;
//   target: median at most 2 times the bare one.
//
// llvmpipe uses LP_NUM_THREADS threads (4 here unless set) on a shared
// machine. Usage: viewer_frame [folder for the generated STL, /tmp by default]

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <ImportTool.h>
#include <VelkViewer.h>
#include <ZelDocument.h>
#include <ZelImportExport.h>

#include <AIS_ListOfInteractive.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <Message.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// epoxy after every header that might bring GL declarations of its own
#include <epoxy/gl.h>

namespace
{
  const int THE_WIDTH = 1920;
  const int THE_HEIGHT = 1080;
  const int THE_NB_QUADS = 1000; //!< per side: 2 x 1000 x 1000 triangles
  const int THE_NB_FRAMES = 200;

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

  using Clock = std::chrono::steady_clock;

  double millisecondsSince(const Clock::time_point& theStart)
  {
    return std::chrono::duration<double, std::milli>(Clock::now() - theStart).count();
  }

  //! The binary STL of a unit sphere of THE_NB_QUADS x THE_NB_QUADS quads, two triangles each.
  bool writeSphereStl(const std::string& thePath)
  {
    std::ofstream aFile(thePath, std::ios::binary);
    char aHeader[80] = "viewer_frame sphere";
    aFile.write(aHeader, sizeof(aHeader));
    const uint32_t aNbTriangles = uint32_t(2 * THE_NB_QUADS * THE_NB_QUADS);
    aFile.write(reinterpret_cast<const char*>(&aNbTriangles), 4);
    auto aPoint = [](int theU, int theV) {
      const double aLon = 2.0 * M_PI * theU / THE_NB_QUADS, aLat = -M_PI / 2 + M_PI * theV / THE_NB_QUADS;
      return gp_Pnt(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
    };
    std::vector<char> aRecords;
    aRecords.reserve(size_t(THE_NB_QUADS) * 2 * 50);
    for (int aV = 0; aV < THE_NB_QUADS; ++aV)
    {
      aRecords.clear();
      for (int aU = 0; aU < THE_NB_QUADS; ++aU)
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

  quorvane::handle<ZelDocument> readDocument(const std::string& thePath)
  {
    ZelImportExport::InitStatic();
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(FileFormat_STL, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull() || !aReader->perform(thePath.c_str(), quorvane::handle<Message_ProgressIndicator>(), Standard_False))
      return quorvane::handle<ZelDocument>();
    return aDoc;
  }

  //! The triangle arrays the displayed presentations hold.
  std::vector<const Graphic3d_Group::Element*> drawnArrays(const quorvane::handle<VelkContext>& theContext)
  {
    std::vector<const Graphic3d_Group::Element*> anArrays;
    AIS_ListOfInteractive anObjects;
    theContext->DisplayedObjects(anObjects);
    for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
    {
      if (VelkContext::getShapePrs(anObjIter.Value()).IsNull())
        continue;
      const quorvane::handle<Prs3d_Presentation> aPrs = anObjIter.Value()->Presentation();
      for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aPrs->Groups()); aGroupIter.More(); aGroupIter.Next())
        for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More();
             anIter.Next())
          if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Array
              && anIter.Value().ArrayType == Graphic3d_TOPA_TRIANGLES && !anIter.Value().Indices.IsNull())
            anArrays.push_back(&anIter.Value());
    }
    return anArrays;
  }

  struct FrameFigures
  {
    double FirstFrame = 0.0; //!< ms
    double Median = 0.0;     //!< ms
    double P95 = 0.0;        //!< ms
  };

  void summarise(std::vector<double>& theFrames, FrameFigures& theFigures)
  {
    std::sort(theFrames.begin(), theFrames.end());
    theFigures.Median = theFrames[theFrames.size() / 2];
    theFigures.P95 = theFrames[std::min(theFrames.size() - 1, size_t(std::ceil(0.95 * double(theFrames.size()))) - 1)];
  }

  //! The camera turned by one step of a full turn about the vertical through its centre.
  void orbitStep(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    gp_Trsf aTurn;
    aTurn.SetRotation(gp_Ax1(theCamera->Center(), gp_Dir(0.0, 0.0, 1.0)), 2.0 * M_PI / THE_NB_FRAMES);
    theCamera->Transform(aTurn);
  }

  // ------------------------------------------------------------ the bare draw

  const char* const THE_VERTEX_SHADER = R"GLSL(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uView;
uniform mat4 uProj;
out vec4 vColor;
void main()
{
  gl_Position = uProj * (uView * vec4(aPos, 1.0));
  vec3 aN = normalize(mat3(uView) * aNormal);
  vColor = vec4(vec3(0.8) * (0.3 + max(dot(aN, vec3(0.0, 0.0, 1.0)), 0.0)), 1.0);
}
)GLSL";

  const char* const THE_FRAGMENT_SHADER = R"GLSL(#version 330 core
in vec4 vColor;
out vec4 aFragColor;
void main() { aFragColor = vColor; }
)GLSL";

  //! The same arrays in buffers of our own, drawn with a program of our own into a frame buffer of the view's size.
  class BareDraw
  {
  public:
    //! Creates the frame buffer, uploads the arrays and builds the program; false when something fails.
    bool Upload(const std::vector<const Graphic3d_Group::Element*>& theArrays)
    {
      glGenFramebuffers(1, &myFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, myFbo);
      glGenRenderbuffers(1, &myColor);
      glBindRenderbuffer(GL_RENDERBUFFER, myColor);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, THE_WIDTH, THE_HEIGHT);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, myColor);
      glGenRenderbuffers(1, &myDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, myDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, THE_WIDTH, THE_HEIGHT);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, myDepth);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;

      for (const Graphic3d_Group::Element* anArray : theArrays)
      {
        const Graphic3d_Buffer& anAttribs = *anArray->Attributes;
        const Graphic3d_IndexBuffer& anIndices = *anArray->Indices;
        const int aNormIndex = anAttribs.FindAttribute(Graphic3d_TOA_NORM);
        Mesh aMesh;
        glGenVertexArrays(1, &aMesh.Vao);
        glBindVertexArray(aMesh.Vao);
        glGenBuffers(1, &aMesh.Vbo);
        glBindBuffer(GL_ARRAY_BUFFER, aMesh.Vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(anAttribs.Stride) * anAttribs.NbElements, anAttribs.Data(), GL_STATIC_DRAW);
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
      return isLinked == GL_TRUE;
    }

    //! One frame with theCamera's matrices, finished.
    void Draw(const quorvane::handle<Graphic3d_Camera>& theCamera)
    {
      glBindFramebuffer(GL_FRAMEBUFFER, myFbo);
      glViewport(0, 0, THE_WIDTH, THE_HEIGHT);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_TRUE);
      glEnable(GL_FRAMEBUFFER_SRGB);
      glUseProgram(myProgram);
      glUniformMatrix4fv(glGetUniformLocation(myProgram, "uView"), 1, GL_FALSE, theCamera->OrientationMatrixF().GetData());
      glUniformMatrix4fv(glGetUniformLocation(myProgram, "uProj"), 1, GL_FALSE, theCamera->ProjectionMatrixF().GetData());
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      for (const Mesh& aMesh : myMeshes)
      {
        glBindVertexArray(aMesh.Vao);
        glDrawElements(GL_TRIANGLES, aMesh.NbIndices, aMesh.IndexType, nullptr);
      }
      glFinish();
      // the driver finds the state it expects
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

    GLuint myFbo = 0, myColor = 0, myDepth = 0, myProgram = 0;
    std::vector<Mesh> myMeshes;
  };
} // namespace

int main(int theArgc, char** theArgv)
{
  const std::string aFolder = theArgc > 1 ? theArgv[1] : std::filesystem::temp_directory_path().string();
  const std::string aPath = aFolder + "/viewer_frame_sphere_2m.stl";
  const uintmax_t anExpectedSize = 84 + uintmax_t(2) * THE_NB_QUADS * THE_NB_QUADS * 50;
  std::error_code anError;
  if (std::filesystem::file_size(aPath, anError) != anExpectedSize && !writeSphereStl(aPath))
  {
    std::fprintf(stderr, "cannot write %s\n", aPath.c_str());
    return 1;
  }
  const quorvane::handle<ZelDocument> aDoc = readDocument(aPath);
  if (aDoc.IsNull())
  {
    std::fprintf(stderr, "cannot read %s\n", aPath.c_str());
    return 1;
  }

  // the fixed cost of a first frame: the first draw of an empty view of its own (programs, view cube)
  double anEmptyFirstFrame = 0.0;
  {
    VelkViewer anEmpty;
    if (anEmpty.initOffscreenViewer(Graphic3d_Vec2i(THE_WIDTH, THE_HEIGHT)))
    {
      const Clock::time_point aStart = Clock::now();
      anEmpty.View()->Redraw();
      glFinish();
      anEmptyFirstFrame = millisecondsSince(aStart);
    }
  }

  VelkViewer aViewer;
  if (!aViewer.initOffscreenViewer(Graphic3d_Vec2i(THE_WIDTH, THE_HEIGHT)))
  {
    std::fprintf(stderr, "no offscreen view (OpenGL 3.3)\n");
    return 1;
  }
  const quorvane::handle<V3d_View>& aView = aViewer.View();
  const quorvane::handle<VelkContext>& aContext = aViewer.Context();
  aContext->SetDisplayMode(CafShapePrs::DisplayMode_SmoothShaded, Standard_False);

  // first frame of the viewer: from the filled document to the drawn frame
  FrameFigures aViewerFigures, aBareFigures;
  const Clock::time_point aFirstStart = Clock::now();
  for (const quorvane::handle<CafLabel>& aLabel : ImportTool::createCafLabels(aDoc))
  {
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel->RefLabel);
    if (!aShape.IsNull())
      aContext->EntityDisplay(new CafShapeOwner(aLabel, aShape, 5));
  }
  aContext->PendingUpdatePerform();
  aView->FitAll(0.01, Standard_False);
  const double aDisplayTime = millisecondsSince(aFirstStart);
  aView->Redraw();
  glFinish();
  aViewerFigures.FirstFrame = millisecondsSince(aFirstStart);

  const std::vector<const Graphic3d_Group::Element*> anArrays = drawnArrays(aContext);
  size_t aNbTriangles = 0;
  for (const Graphic3d_Group::Element* anArray : anArrays)
    aNbTriangles += size_t(anArray->Indices->NbElements) / 3;

  // the viewer orbiting
  std::vector<double> aFrames;
  for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
  {
    const Clock::time_point aStart = Clock::now();
    orbitStep(aView->Camera());
    aView->Invalidate();
    aView->Redraw();
    glFinish();
    aFrames.push_back(millisecondsSince(aStart));
  }
  summarise(aFrames, aViewerFigures);

  // the bare draw of the same arrays in the same context, the camera where the viewer left it
  {
    const quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera(aView->Camera());
    aCamera->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
    BareDraw aBare;
    const Clock::time_point aBareStart = Clock::now();
    if (!aBare.Upload(anArrays))
    {
      std::fprintf(stderr, "the bare draw cannot be set up\n");
      return 1;
    }
    aBare.Draw(aCamera);
    aBareFigures.FirstFrame = millisecondsSince(aBareStart);
    aFrames.clear();
    for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
    {
      const Clock::time_point aStart = Clock::now();
      orbitStep(aCamera);
      aBare.Draw(aCamera);
      aFrames.push_back(millisecondsSince(aStart));
    }
    summarise(aFrames, aBareFigures);
  }

  std::printf("viewer_frame: %zu triangles in %zu arrays, %d x %d, %s\n", aNbTriangles, anArrays.size(), THE_WIDTH,
              THE_HEIGHT, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("%-30s %12s %12s %8s %8s\n", "", "viewer (ms)", "bare (ms)", "ratio", "target");
  std::printf("%-30s %12.1f %12.1f %8.2f %8.2f\n", "first frame", aViewerFigures.FirstFrame, aBareFigures.FirstFrame,
              aViewerFigures.FirstFrame / aBareFigures.FirstFrame, 1.5);
  std::printf("%-30s %12.1f\n", "  of which display (built)", aDisplayTime);
  std::printf("%-30s %12.1f\n", "  of which drawing (uploaded)", aViewerFigures.FirstFrame - aDisplayTime);
  std::printf("%-30s %12.1f\n", "empty view's first frame", anEmptyFirstFrame);
  std::printf("%-30s %12.1f %12.1f %8.2f %8.2f\n", "orbit frame, median", aViewerFigures.Median, aBareFigures.Median,
              aViewerFigures.Median / aBareFigures.Median, 2.0);
  std::printf("%-30s %12.1f %12.1f %8.2f %8s\n", "orbit frame, 95th pct", aViewerFigures.P95, aBareFigures.P95,
              aViewerFigures.P95 / aBareFigures.P95, "-");
  return 0;
}
