#ifndef ZelvoraBatch_Conversion_HeaderFile
#define ZelvoraBatch_Conversion_HeaderFile

#include "BatchMsgPrinter.h"

#include <TCollection_AsciiString.hxx>

#include <memory>
#include <vector>

class VelkContext;
class VelkDefaultStyle;
class VelkViewer;
class ZelDocument;

namespace ZelvoraBatch
{
  //! Background of image outputs, numbered as the viewer's background modes.
  enum BackgroundMode
  {
    BackgroundMode_Dark = 0,     //!< the viewer's dark plain background (--blackback)
    BackgroundMode_Gradient = 1, //!< vertical gradient (--gradient)
    BackgroundMode_SkyBox = 2,   //!< the environment cube map (--sky)
    BackgroundMode_White = 3     //!< plain white (--whiteback)
  };

  //! What the command line asks of one conversion run.
  struct ConversionSettings
  {
    std::vector<TCollection_AsciiString> Inputs;
    std::vector<TCollection_AsciiString> Outputs;
    int MeshQuality = 2;
    double RelDeflection = -1.0;
    double AbsDeflection = -1.0;
    double AngDeflection = -1.0; //!< degrees
    bool ToClearMesh = false;
    // Image size and background of image outputs.
    int Width = 1920;
    int Height = 1080;
    double RenderScale = 2.0; //!< each side of the drawn frame over the picture's (supersampling)
    BackgroundMode Background = BackgroundMode_Dark;
    bool IsBatch = false;
    bool IsValueRefused = false; //!< an option value was refused (and reported)
    bool AreStaticsDeclared = false;

    //! True when an output is a raster image (drawn by the offscreen view).
    bool HasImageOutput() const;

    //! Declares the exchange options as static parameters, once per run.
    void declareStatics();
  };

  //! One run over parsed settings: classification of the inputs and
  //! outputs, reading, meshing and writing.
  class Conversion
  {
  public:
    Conversion(ConversionSettings& theSettings, int theVerbose);
    ~Conversion();

    //! The run's result: 0 done with "--batch", 1 on error, -1 done without
    //! "--batch" (theFileToOpen then names the first output written).
    int Perform(TCollection_AsciiString& theFileToOpen);

  private:
    struct FileEntry
    {
      TCollection_AsciiString Path;
      int Format = 0;
    };

    //! False (with the message written) when an output is one of the inputs:
    //! writing it would destroy what is to be read.
    bool refuseInputsAsOutputs() const;

    //! False (with the message written) when an input or output is refused.
    bool classify(std::vector<FileEntry>& theInputs, std::vector<FileEntry>& theOutputs);

    enum class ReadResult
    {
      Read,    //!< every input read whole, with something to export
      NotRead, //!< an input not read whole, or nothing to export (reported)
      NoReader //!< no reader for a format (reported)
    };

    //! Reads every input into the document.
    ReadResult readInputs(const std::vector<FileEntry>& theInputs);

    //! Makes the shapes ready for a mesh or image output; false when they
    //! cannot be (the message is written once). Faces the mesher leaves
    //! without triangles do not stop the outputs; they fail the run.
    bool meshShapes();

    //! Draws the document offscreen into theOutput; false when nothing was
    //! written (the view or the dump said why). The scene is built for the
    //! first image only: later ones dump the same view.
    bool writeImage(const FileEntry& theOutput);

    //! The offscreen view showing every leaf of the document, fitted; false
    //! when no view can be made.
    bool buildScene();

    //! Places every leaf of the document into theContext with its style.
    void displayLeaves(VelkContext& theContext);

    //! Fits the view to the scene with the minimum extent; false (said, the
    //! viewer dropped) when the scene's coordinates cannot be drawn.
    bool fitScene();

    void closeLog();

  private:
    ConversionSettings& mySettings;
    int myVerbose;
    quorvane::handle<BatchMsgPrinter> myLog;
    quorvane::handle<VelkDefaultStyle> myStyle;
    quorvane::handle<ZelDocument> myDoc;
    bool myIsMeshed = false;
    bool myIsMeshingOk = true;
    std::unique_ptr<VelkViewer> myViewer;
    bool myIsViewerRefused = false;
    bool myHasUnmeshedFaces = false;
  };
}

#endif
