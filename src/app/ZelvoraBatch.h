#ifndef ZelvoraBatch_HeaderFile
#define ZelvoraBatch_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_AsciiString.hxx>

//! Conversion of files from the command line, without a window.
namespace ZelvoraBatch
{
  //! Appends every argv entry, argv[0] first, unchanged.
  void FillArguments(NCollection_Sequence<TCollection_AsciiString>& theArgs, int theArgc, char** theArgv);

  //! "Zelvora version " and the version (ZelVersion.h) and a newline on standard output.
  void PrintVersion();

  //! The usage text and one more newline on standard output.
  void PrintHelp();

  //! Parses the conversion options of theArgs (argv[0] first, never read),
  //! reads every input into one document and writes every output.
  //! Returns 0 when done with "--batch" (or after help, version or the
  //! parameter list), 1 on any error, and -1 when no conversion is asked for
  //! or one finished without "--batch": theFileToOpen then names the first
  //! output written. theVerbose becomes 1 with "--verbose", else -1.
  int ProcessConversion(TCollection_AsciiString& theFileToOpen, int& theVerbose,
                        const NCollection_Sequence<TCollection_AsciiString>& theArgs);
}

#endif
