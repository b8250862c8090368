#ifndef ZelvoraBatch_HeaderFile
#define ZelvoraBatch_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_AsciiString.hxx>

#include <functional>

//! Conversion of files from the command line, without a window.
namespace ZelvoraBatch
{
  //! Appends every argv entry, argv[0] first, unchanged.
  void FillArguments(NCollection_Sequence<TCollection_AsciiString>& theArgs, int theArgc, char** theArgv);

  //! Whether any argument after argv[0] is "--batch" or "-b" (any case):
  //! only such a run can end without the window program.
  bool NamesBatch(const NCollection_Sequence<TCollection_AsciiString>& theArgs);

  //! "Zelvora version " and the version (ZelVersion.h) and a newline on standard output.
  void PrintVersion();

  //! The usage text and one more newline on standard output.
  void PrintHelp();

  //! Makes the Qt application object of the run; theNeedsGui asks for the
  //! program's own (an image output, or a run without "--batch" that goes on
  //! to the interactive road), else a core one is enough.
  typedef std::function<void(bool theNeedsGui)> AppMaker;

  //! Parses the conversion options of theArgs (argv[0] first, never read),
  //! reads every input into one document and writes every output.
  //! Returns 0 when done with "--batch" (or after help, version or the
  //! parameter list), 1 on any error, and -1 when no conversion is asked for
  //! or one finished without "--batch": theFileToOpen then names the first
  //! output written. theVerbose becomes 1 with "--verbose", else -1.
  //! theMakeApp is called once the options are parsed and a conversion is
  //! to run, before anything of Qt is used; not at all otherwise.
  int ProcessConversion(TCollection_AsciiString& theFileToOpen, int& theVerbose,
                        const NCollection_Sequence<TCollection_AsciiString>& theArgs, const AppMaker& theMakeApp);
}

#endif
