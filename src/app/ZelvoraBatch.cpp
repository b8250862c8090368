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

    //! A range of numbers as a user reads it: "from A to B", "from A", "up to B".
    template <class TheNumber, class TheText>
    TCollection_AsciiString rangeText(const char* theKind, const Interface_Static& theParam,
                                      bool (Interface_TypedValue::*theLimit)(Standard_Boolean, TheNumber&) const,
                                      const TheText& theText)
    {
      TheNumber aMin = TheNumber(0), aMax = TheNumber(0);
      const bool hasMin = (theParam.*theLimit)(false, aMin), hasMax = (theParam.*theLimit)(true, aMax);
      TCollection_AsciiString aText(theKind);
      if (hasMin)
      {
        aText += TCollection_AsciiString(" from ") + theText(aMin);
      }
      if (hasMax)
      {
        aText += TCollection_AsciiString(hasMin ? " to " : " up to ") + theText(aMax);
      }
      return aText;
    }

    //! The values that theParam accepts, listed for a user who gave another.
    TCollection_AsciiString acceptedValues(const Interface_Static& theParam)
    {
      Standard_Integer aStart = 0, anEnd = 0;
      Standard_Boolean isMatch = false;
      if (theParam.EnumDef(aStart, anEnd, isMatch))
      {
        TCollection_AsciiString aList;
        for (Standard_Integer aNumber = aStart; aNumber <= anEnd; ++aNumber)
        {
          const TCollection_AsciiString aText = theParam.EnumVal(aNumber);
          if (!aText.IsEmpty())
          {
            aList += TCollection_AsciiString(aList.IsEmpty() ? "" : ", ") + aNumber + " (" + aText + ")";
          }
        }
        return aList;
      }
      switch (theParam.Type())
      {
        case Interface_ParamInteger:
          return rangeText("integers", theParam, &Interface_TypedValue::IntegerLimit,
                           [](const Standard_Integer theValue) { return TCollection_AsciiString(theValue); });
        case Interface_ParamReal:
          return rangeText("numbers", theParam, &Interface_TypedValue::RealLimit,
                           [](const Standard_Real theValue) { return Interface_TypedValue::RealText(theValue); });
        default:
          return theParam.MaxLength() >= 0
                 ? TCollection_AsciiString("texts of up to ") + theParam.MaxLength() + " characters"
                 : TCollection_AsciiString("texts");
      }
    }

    //! Sets theValue by its form (integer, real, else text); a value that the
    //! parameter refuses is reported on standard error and gives false.
    bool setParameter(const TCollection_AsciiString& theName, const TCollection_AsciiString& theValue)
    {
      const char* aName = theName.ToCString();
      const bool isSet = theValue.IsIntegerValue() ? Interface_Static::SetIVal(aName, theValue.IntegerValue())
                       : theValue.IsRealValue()    ? Interface_Static::SetRVal(aName, theValue.RealValue())
                                                   : Interface_Static::SetCVal(aName, theValue.ToCString());
      if (!isSet)
      {
        const quorvane::handle<Interface_Static> aParam = Interface_Static::Static(aName);
        std::cerr << "Value '" << theValue << "' is not accepted for " << theName;
        if (!aParam.IsNull())
        {
          std::cerr << " (accepted: " << acceptedValues(*aParam) << ")";
        }
        std::cerr << std::endl;
      }
      return isSet;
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
      theState.Settings.IsValueRefused |= !setParameter("write.jt.nbgenlods0", theState.Take());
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
      theState.Settings.IsValueRefused |= !setParameter(aName, theState.Take());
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

    //! The render scale of image outputs: a real from 1 to 4 (each side of the
    //! drawn frame is that many times the picture's; memory grows with its square).
    Outcome takeRenderScale(ParseState& theState)
    {
      if (!theState.HasValue() || !theState.Next().IsRealValue())
      {
        return optionError(theState);
      }
      const TCollection_AsciiString aValue = theState.Take();
      const double aScale = aValue.RealValue();
      if (!(aScale >= 1.0 && aScale <= 4.0))
      {
        return result(syntaxError(aValue));
      }
      theState.Settings.RenderScale = aScale;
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
      {{"--renderscale"}, takeRenderScale},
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

  bool NamesBatch(const NCollection_Sequence<TCollection_AsciiString>& theArgs)
  {
    const OptionRow* aBatchRow = findOption("--batch");
    for (int anIndex = 2; anIndex <= theArgs.Length(); ++anIndex)
    {
      TCollection_AsciiString anOption = theArgs.Value(anIndex);
      anOption.LowerCase();
      if (findOption(anOption) == aBatchRow)
      {
        return true;
      }
    }
    return false;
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
                        const NCollection_Sequence<TCollection_AsciiString>& theArgs, const AppMaker& theMakeApp)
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
    if (aState.Settings.IsValueRefused && aState.Settings.IsBatch)
    {
      // A batch run does not convert with options other than those asked for.
      return 1;
    }
    theMakeApp(!aState.Settings.IsBatch || aState.Settings.HasImageOutput());
    return Conversion(aState.Settings, theVerbose).Perform(theFileToOpen);
  }
}
