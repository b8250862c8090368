#ifndef Render_Scene_HeaderFile
#define Render_Scene_HeaderFile

// A view of 320 x 240 pixels drawn by an OpenGL driver of its own (nothing
// carries over from one picture to the next, frame statistics included), with
// an interactive context whose default drawer is the application's default
// style, the application's first background (GRAY15), Phong shading, an
// ambient light and a white light from above, in front of and right of the
// isometric eye, and the documents of sample files shown through the shape
// presentation.

#include "OpenGl_TestViewer.hxx"

#include <VelkDefaultStyle.h>
#include <ZelDocument.h>

#include <AIS_InteractiveContext.hxx>

#include <string>

class Render_Scene
{
public:
  static const int THE_WIDTH = 320;
  static const int THE_HEIGHT = 240;

  //! Reads a sample file of tests/data/samples (path relative to it); null when it cannot be read.
  static quorvane::handle<ZelDocument> ReadSample(const std::string& theRelativePath);

  Render_Scene();

  //! Whether the driver has a working context.
  bool IsValid() const { return Viewer.IsValid(); }

  //! Every displayed node of theDoc in a shape presentation of its own, in display mode theMode.
  void DisplayDocument(const quorvane::handle<ZelDocument>& theDoc, int theMode);

  //! Fits the camera to what is shown, looking along theProj.
  void Fit(V3d_TypeOfOrientation theProj = V3d_XposYnegZpos, double theMargin = 0.05);

  //! The view drawn at its window's size (RGB).
  bool Dump(Image_PixMap& theImage) { return Viewer.Dump(theImage); }

public:
  OpenGl_TestViewer::Viewer Viewer;
  quorvane::handle<VelkDefaultStyle> Style;
  quorvane::handle<AIS_InteractiveContext> Context;
};

#endif
