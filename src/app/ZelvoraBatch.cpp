#include "ZelvoraBatch.h"

#include "BatchMsgPrinter.h"
#include "ZelVersion.h"
#include "ZelvoraBatch_Conversion.h"

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <iostream>
#include <vector>

namespace ZelvoraBatch
{
  namespace
  {
    //! Reports a syntax error at theText and gives the run's result.
    int syntaxError(const TCollection_AsciiString& theText)
    {
      std::cerr << "Syntax error at '" << theText << "'" << std::endl;
      return 1;
    }

    //! Names of every static parameter, sorted by bytes, with their values.
    void printParameters()
    {
      std::vector<TCollection_AsciiString> aNames;
      const quorvane::handle<TColStd_HSequenceOfHAsciiString> anItems = Interface_Static::Items(0, "");
      if (!anItems.IsNull())
      {
        for (int anIter = 1; anIter <= anItems->Length(); ++anIter)
        {
          aNames.push_back(anItems->Value(anIter)->String());
        }
      }
      std::stable_sort(aNames.begin(), aNames.end(),
                       [](const TCollection_AsciiString& theLeft, const TCollection_AsciiString& theRight)
                       { return theLeft.ToStdString() < theRight.ToStdString(); });
      for (const TCollection_AsciiString& aName : aNames)
      {
        std::cout << aName << " : " << Interface_Static::CVal(aName.ToCString()) << std::endl;
      }
    }

    //! Level of "--meshquality"; -1 for a value that names none.
    int meshQualityLevel(const TCollection_AsciiString& theValue)
    {
      static const char* const THE_NAMES[5][3] = {
        {"verylow", "0", "vl"}, {"low", "1", "l"}, {"normal", "2", "n"}, {"high", "3", "h"}, {"veryhigh", "4", "vh"}};
      for (int aLevel = 0; aLevel < 5; ++aLevel)
      {
        for (const char* aName : THE_NAMES[aLevel])
        {
          if (theValue.IsEqual(aName))
          {
            return aLevel;
          }
        }
      }
      return -1;
    }

    //! Where the parse of one command line stands.
    struct ParseState
    {
      ParseState(const NCollection_Sequence<TCollection_AsciiString>& theArgs, int& theVerbose)
      : Args(theArgs),
        Verbose(theVerbose)
      {
      }

      //! An argument follows the option.
      bool HasValue() const { return Index < Args.Length(); }
      //! The argument after the option, not taken.
      const TCollection_AsciiString& Next() const { return Args.Value(Index + 1); }
      //! Takes the argument after the option.
      const TCollection_AsciiString& Take() { return Args.Value(++Index); }

      const NCollection_Sequence<TCollection_AsciiString>& Args;
      int& Verbose;
      int Index = 2;                  //!< the option's position; handlers step past the values they take
      TCollection_AsciiString Option; //!< the option, lower-cased
      ConversionSettings Settings;
      bool IsParamDescribed = false;
    };

    //! What an option tells the parse: go on, stop looking at arguments, or
    //! end the call with Result.
    struct Outcome
    {
      enum
      {
        Continue,
        Stop,
        Return
      } Step;
      int Result;
    };

    const Outcome THE_CONTINUE = {Outcome::Continue, 0};

    Outcome result(int theResult)
    {
      return {Outcome::Return, theResult};
    }

    //! Syntax error at the option itself.
    Outcome optionError(const ParseState& theState)
    {
      return result(syntaxError(theState.Option));
    }

    Outcome takePaths(ParseState& theState)
    {
      if (!theState.HasValue())
      {
        return optionError(theState);
      }
      std::vector<TCollection_AsciiString>& aList =
        (theState.Option == "--in" || theState.Option == "-i") ? theState.Settings.Inputs : theState.Settings.Outputs;
      // The first path may begin with "-"; the following ones may not.
      aList.push_back(theState.Take());
      while (theState.HasValue() && !theState.Next().IsEmpty() && theState.Next().Value(1) != '-')
      {
        aList.push_back(theState.Take());
      }
      return THE_CONTINUE;
    }

    Outcome takeMeshQuality(ParseState& theState)
    {
      if (!theState.HasValue())
      {
        return optionError(theState);
      }
      TCollection_AsciiString aValue = theState.Take();
      aValue.LowerCase();
      const int aLevel = meshQualityLevel(aValue);
      if (aLevel < 0)
      {
        return result(syntaxError(aValue));
      }
      theState.Settings.MeshQuality = aLevel;
      return THE_CONTINUE;
    }

    Outcome takeDeflection(ParseState& theState)
    {
      if (!theState.HasValue() || !theState.Next().IsRealValue())
      {
        return optionError(theState);
      }
      const double aValue = theState.Take().RealValue();
      if (theState.Option.Search("abs") > 0)
      {
        theState.Settings.AbsDeflection = aValue;
      }
      else if (theState.Option.Search("ang") > 0)
      {
        theState.Settings.AngDeflection = aValue;
      }
      else
      {
        theState.Settings.RelDeflection = aValue;
      }
      return THE_CONTINUE;
    }

    Outcome takeNbGenLods(ParseState& theState)
    {
      theState.Settings.declareStatics();
      if (!theState.HasValue() || !theState.Next().IsIntegerValue())
      {
        return optionError(theState);
      }
      Interface_Static::SetIVal("write.jt.nbgenlods0", theState.Take().IntegerValue());
      return THE_CONTINUE;
    }

    Outcome takeParam(ParseState& theState)
    {
      theState.Settings.declareStatics();
      if (!theState.HasValue() || Interface_Static::Static(theState.Next().ToCString()).IsNull())
      {
        printParameters();
        return result(0);
      }
      const TCollection_AsciiString aName = theState.Take();
      if (!theState.HasValue() || theState.Next().IsEmpty())
      {
        Interface_Static::Static(aName.ToCString())->Print(std::cout);
        std::cout.flush();
        theState.IsParamDescribed = true;
        return {Outcome::Stop, 0};
      }
      const TCollection_AsciiString aValue = theState.Take();
      if (aValue.IsIntegerValue())
      {
        Interface_Static::SetIVal(aName.ToCString(), aValue.IntegerValue());
      }
      else if (aValue.IsRealValue())
      {
        Interface_Static::SetRVal(aName.ToCString(), aValue.RealValue());
      }
      else
      {
        Interface_Static::SetCVal(aName.ToCString(), aValue.ToCString());
      }
      return THE_CONTINUE;
    }

    Outcome takeImageSize(ParseState& theState)
    {
      if (!theState.HasValue() || !theState.Next().IsIntegerValue())
      {
        return optionError(theState);
      }
      (theState.Option == "--width" ? theState.Settings.Width : theState.Settings.Height) =
        theState.Take().IntegerValue();
      return THE_CONTINUE;
    }

    template <BackgroundMode theMode>
    Outcome setBackground(ParseState& theState)
    {
      theState.Settings.Background = theMode;
      return THE_CONTINUE;
    }

    //! One option of the command line: its names (lower case, up to the
    //! first null) and what it does.
    struct OptionRow
    {
      const char* Names[13];
      Outcome (*Handler)(ParseState&);
    };

    const OptionRow THE_OPTIONS[] = {
      {{"--help", "/?", "/help"}, [](ParseState&) { PrintHelp(); return result(0); }},
      {{"--version"}, [](ParseState&) { PrintVersion(); return result(0); }},
      {{"--verbose"},
       [](ParseState& theState)
       {
         theState.Verbose = 1;
         const Message_SequenceOfPrinters& aPrinters = Message::DefaultMessenger()->Printers();
         for (Message_SequenceOfPrinters::Iterator aPrinterIter(aPrinters); aPrinterIter.More(); aPrinterIter.Next())
         {
           aPrinterIter.Value()->SetTraceLevel(Message_Trace);
         }
         return THE_CONTINUE;
       }},
      {{"--in", "-i", "--out", "-o"}, takePaths},
      {{"--clearmesh", "--resetmesh", "--meshclear", "--meshreset"},
       [](ParseState& theState)
       {
         theState.Settings.ToClearMesh = true;
         return THE_CONTINUE;
       }},
      {{"--meshquality", "--quality", "-q"}, takeMeshQuality},
      {{"--meshabsolutedeflection", "--meshabsdeflection", "--meshabsdefl", "--meshabsolutedefl",
        "--meshrelativedeflection", "--meshreldeflection", "--meshrelativedefl", "--meshreldefl", "--meshdefl",
        "--meshangulardeflection", "--meshangulardefl", "--meshangdefl"},
       takeDeflection},
      {{"--nbgenlods"}, takeNbGenLods},
      {{"--param"}, takeParam},
      {{"--width", "--height"}, takeImageSize},
      {{"--gradient"}, setBackground<BackgroundMode_Gradient>},
      {{"--blackbackground", "--blackback"}, setBackground<BackgroundMode_Dark>},
      {{"--whitebackground", "--whiteback"}, setBackground<BackgroundMode_White>},
      {{"--sky", "--skybox"}, setBackground<BackgroundMode_SkyBox>},
      {{"--batch", "-b"},
       [](ParseState& theState)
       {
         theState.Settings.IsBatch = true;
         return THE_CONTINUE;
       }},
    };

    //! The row naming theOption, or null.
    const OptionRow* findOption(const TCollection_AsciiString& theOption)
    {
      for (const OptionRow& aRow : THE_OPTIONS)
      {
        for (const char* const* aName = aRow.Names; *aName != nullptr; ++aName)
        {
          if (theOption.IsEqual(*aName))
          {
            return &aRow;
          }
        }
      }
      return nullptr;
    }
  }

  void FillArguments(NCollection_Sequence<TCollection_AsciiString>& theArgs, int theArgc, char** theArgv)
  {
    for (int anArgIter = 0; anArgIter < theArgc; ++anArgIter)
    {
      theArgs.Append(TCollection_AsciiString(theArgv[anArgIter] != nullptr ? theArgv[anArgIter] : ""));
    }
  }

  void PrintVersion()
  {
    std::cout << "Zelvora version " << ZELVORA_VERSION << std::endl;
  }

  void PrintHelp()
  {
    std::cout << "usage: zelvora [--version|--help] [FileToOpen]\n"
                 "                    [--cout] [--verbose]\n"
                 "                    [--gldebug] [--glsldebug]\n"
                 "                    [--glcore|--glcompat] [--glffp]\n"
                 "                    [--meshClear] [--meshQuality 0..4]\n"
                 "                    [--meshAngularDeflection AngleDegrees]\n"
                 "                    [--meshAbsoluteDeflection Deflection]\n"
                 "                    [--meshRelativeDeflection Deflection]\n"
                 "  cout - print messages into standard output stream\n"
                 "  gldebug - create debug OpenGL context\n"
                 "  glsldebug - log GLSL compiler warnings\n"
                 "  glcore|glcompat - create core or compatible OpenGL context profile\n"
                 "  glffp - enable deprecated Fixed-Function Pipeline (and compatible context profile)\n"
                 "  meshQuality|meshClear - triangulation parameters for conversion\n"
              << std::endl;
  }

  int ProcessConversion(TCollection_AsciiString& theFileToOpen, int& theVerbose,
                        const NCollection_Sequence<TCollection_AsciiString>& theArgs)
  {
    theVerbose = -1;
    if (theArgs.IsEmpty())
    {
      return -1;
    }

    ParseState aState(theArgs, theVerbose);
    int aFirstUnknown = 0;
    for (aState.Index = 2; aState.Index <= theArgs.Length(); ++aState.Index)
    {
      aState.Option = theArgs.Value(aState.Index);
      aState.Option.LowerCase();
      if (const OptionRow* aRow = findOption(aState.Option))
      {
        const Outcome anOutcome = aRow->Handler(aState);
        if (anOutcome.Step == Outcome::Return)
        {
          return anOutcome.Result;
        }
        if (anOutcome.Step == Outcome::Stop)
        {
          break;
        }
      }
      else if (aState.Settings.Inputs.empty())
      {
        // The file to open of the usage text; window switches end up here too.
        aState.Settings.Inputs.push_back(theArgs.Value(aState.Index));
      }
      else if (aFirstUnknown == 0)
      {
        aFirstUnknown = aState.Index;
      }
    }

    if (aState.Settings.Inputs.empty() || aState.Settings.Outputs.empty())
    {
      return aState.IsParamDescribed ? 0 : -1;
    }
    if (aFirstUnknown != 0)
    {
      return syntaxError(theArgs.Value(aFirstUnknown));
    }
    return Conversion(aState.Settings, theVerbose).Perform(theFileToOpen);
  }
}
