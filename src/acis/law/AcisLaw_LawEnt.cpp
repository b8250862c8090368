#include "AcisLaw_LawEnt.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_KeptFields.h>
#include <AcisEnt_Writer.h>
#include <AcisGeom_Analytic.h>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_Transformation.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

//! One node of a parsed law.
struct AcisLaw_LawEnt::Node
{
  enum Kind { Number, Param, Negate, Binary, Call, Data };
  Kind TheKind = Number;
  double Value = 0.0;    //!< of a number
  int Index = 0;         //!< of a parameter (from 1) or law data (from 1)
  std::string Name;      //!< operator, function or law data kind
  std::vector<std::shared_ptr<const Node>> Args;
};

namespace
{
  typedef std::shared_ptr<const AcisLaw_LawEnt::Node> NodePtr;

  //! Laws nested deeper than this, or of more nodes, are refused: no
  //! evaluation runs out of stack.
  constexpr int THE_MAX_DEPTH = 200;
  constexpr int THE_MAX_NODES = 2000;

  //! A value of a law: a scalar or a vector of two or three coordinates.
  struct Value
  {
    int Dim = 1;
    double C[3] = { 0.0, 0.0, 0.0 };

    static Value Scalar(double theValue)
    {
      Value aValue;
      aValue.C[0] = theValue;
      return aValue;
    }
    bool IsFinite() const
    {
      for (int anIndex = 0; anIndex < Dim; ++anIndex)
        if (!std::isfinite(C[anIndex]))
          return false;
      return true;
    }
  };

  std::string lower(std::string theText)
  {
    for (char& aChar : theText)
      aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
    return theText;
  }

  //! The kinds of law data a law names with a number after them.
  const char* const THE_DATA_KINDS[] = { "edge", "surf", "pcurve", "trans", "wire", "pattern" };

  //! Recursive descent over the law text.
  class Parser
  {
  public:
    explicit Parser(const std::string& theText) : myText(theText) {}

    NodePtr Parse()
    {
      NodePtr aRoot = comparison(0);
      skipBlanks();
      return aRoot != nullptr && myPos == myText.size() ? aRoot : nullptr;
    }
    int NbParams() const { return myNbParams; }

  private:
    void skipBlanks()
    {
      while (myPos < myText.size() && std::isspace(static_cast<unsigned char>(myText[myPos])))
        ++myPos;
    }
    bool accept(const char* theOperator)
    {
      skipBlanks();
      const size_t aLength = std::strlen(theOperator);
      if (myText.compare(myPos, aLength, theOperator) != 0)
        return false;
      myPos += aLength;
      return true;
    }
    std::shared_ptr<AcisLaw_LawEnt::Node> make()
    {
      return ++myNbNodes > THE_MAX_NODES ? nullptr : std::make_shared<AcisLaw_LawEnt::Node>();
    }
    NodePtr binary(const std::string& theOperator, const NodePtr& theLeft, const NodePtr& theRight)
    {
      auto aNode = make();
      if (theLeft == nullptr || theRight == nullptr || aNode == nullptr)
        return nullptr;
      aNode->TheKind = AcisLaw_LawEnt::Node::Binary;
      aNode->Name = theOperator;
      aNode->Args = { theLeft, theRight };
      return aNode;
    }

    NodePtr comparison(const int theDepth)
    {
      NodePtr aLeft = sum(theDepth);
      const char* const THE_OPERATORS[] = { "<=", ">=", "<>", "!=", "==", "<", ">", "=" };
      for (const char* anOperator : THE_OPERATORS)
        if (aLeft != nullptr && accept(anOperator))
        {
          // "=" and "==", "<>" and "!=" are the same test.
          const std::string aName = std::strcmp(anOperator, "==") == 0   ? "="
                                    : std::strcmp(anOperator, "!=") == 0 ? "<>"
                                                                         : anOperator;
          return binary(aName, aLeft, sum(theDepth));
        }
      return aLeft;
    }
    NodePtr sum(const int theDepth)
    {
      NodePtr aLeft = product(theDepth);
      for (;;)
      {
        if (aLeft == nullptr)
          return nullptr;
        if (accept("+"))
          aLeft = binary("+", aLeft, product(theDepth));
        else if (accept("-"))
          aLeft = binary("-", aLeft, product(theDepth));
        else
          return aLeft;
      }
    }
    NodePtr product(const int theDepth)
    {
      NodePtr aLeft = unary(theDepth);
      for (;;)
      {
        if (aLeft == nullptr)
          return nullptr;
        if (accept("*"))
          aLeft = binary("*", aLeft, unary(theDepth));
        else if (accept("/"))
          aLeft = binary("/", aLeft, unary(theDepth));
        else
          return aLeft;
      }
    }
    NodePtr unary(const int theDepth)
    {
      if (theDepth > THE_MAX_DEPTH)
        return nullptr;
      if (accept("-"))
      {
        NodePtr anOperand = unary(theDepth + 1);
        auto aNode = make();
        if (anOperand == nullptr || aNode == nullptr)
          return nullptr;
        aNode->TheKind = AcisLaw_LawEnt::Node::Negate;
        aNode->Args = { anOperand };
        return aNode;
      }
      if (accept("+"))
        return unary(theDepth + 1);
      NodePtr aBase = primary(theDepth + 1);
      // The power binds to the right, and tighter than a sign on its left.
      if (aBase != nullptr && accept("^"))
        return binary("^", aBase, unary(theDepth + 1));
      return aBase;
    }
    NodePtr primary(const int theDepth);
    NodePtr name(const std::string& theName, int theDepth);

    std::string myText;
    size_t myPos = 0;
    int myNbParams = 0;
    int myNbNodes = 0;
  };

  NodePtr Parser::primary(const int theDepth)
  {
    skipBlanks();
    if (myPos >= myText.size())
      return nullptr;
    const char aChar = myText[myPos];
    if (aChar == '(')
    {
      ++myPos;
      NodePtr anInner = comparison(theDepth + 1);
      return anInner != nullptr && accept(")") ? anInner : nullptr;
    }
    if (std::isdigit(static_cast<unsigned char>(aChar)) || aChar == '.')
    {
      const char* aBegin = myText.c_str() + myPos;
      char* anEnd = nullptr;
      const double aNumber = std::strtod(aBegin, &anEnd);
      if (anEnd == aBegin || !std::isfinite(aNumber))
        return nullptr;
      myPos += static_cast<size_t>(anEnd - aBegin);
      auto aNode = make();
      if (aNode == nullptr)
        return nullptr;
      aNode->Value = aNumber;
      return aNode;
    }
    if (!std::isalpha(static_cast<unsigned char>(aChar)))
      return nullptr;
    const size_t aStart = myPos;
    while (myPos < myText.size() && (std::isalnum(static_cast<unsigned char>(myText[myPos])) || myText[myPos] == '_'))
      ++myPos;
    return name(lower(myText.substr(aStart, myPos - aStart)), theDepth);
  }

  NodePtr Parser::name(const std::string& theName, const int theDepth)
  {
    auto aNode = make();
    if (aNode == nullptr)
      return nullptr;
    // Parameters and constants.
    const char* const THE_PARAMS[] = { "x", "y", "z" };
    for (int anIndex = 0; anIndex < 3; ++anIndex)
      if (theName == THE_PARAMS[anIndex] || (anIndex == 0 && theName == "t"))
      {
        aNode->TheKind = AcisLaw_LawEnt::Node::Param;
        aNode->Index = anIndex + 1;
        myNbParams = std::max(myNbParams, anIndex + 1);
        return aNode;
      }
    if (theName == "pi" || theName == "e")
    {
      aNode->Value = theName == "pi" ? M_PI : std::exp(1.0);
      return aNode;
    }
    aNode->TheKind = AcisLaw_LawEnt::Node::Call;
    aNode->Name = theName;
    for (const char* aKind : THE_DATA_KINDS)
    {
      const size_t aLength = std::strlen(aKind);
      if (theName.size() > aLength && theName.compare(0, aLength, aKind) == 0
          && theName.find_first_not_of("0123456789", aLength) == std::string::npos)
      {
        aNode->TheKind = AcisLaw_LawEnt::Node::Data;
        aNode->Name = aKind;
        aNode->Index = std::atoi(theName.c_str() + aLength);
        if (aNode->Index < 1)
          return nullptr;
      }
    }
    if (!accept("("))
      return nullptr;
    if (!accept(")"))
    {
      do
      {
        NodePtr anArg = comparison(theDepth + 1);
        if (anArg == nullptr)
          return nullptr;
        aNode->Args.push_back(anArg);
      } while (accept(","));
      if (!accept(")"))
        return nullptr;
    }
    return aNode;
  }

  //! Evaluation of a parsed law at the parameter values.
  class Evaluator
  {
  public:
    Evaluator(const std::vector<quorvane::handle<AcisLaw_ConstantNumber>>& theParams,
              const std::vector<quorvane::handle<AcisLaw_LawData>>& theData)
    : myParams(theParams), myData(theData)
    {
    }
    bool Run(const AcisLaw_LawEnt::Node& theNode, Value& theResult) const;

  private:
    bool binary(const std::string& theOperator, const Value& theLeft, const Value& theRight, Value& theResult) const;
    bool call(const AcisLaw_LawEnt::Node& theNode, const std::vector<Value>& theArgs, Value& theResult) const;
    bool data(const AcisLaw_LawEnt::Node& theNode, const std::vector<Value>& theArgs, Value& theResult) const;

    const std::vector<quorvane::handle<AcisLaw_ConstantNumber>>& myParams;
    const std::vector<quorvane::handle<AcisLaw_LawData>>& myData;
  };

  bool Evaluator::Run(const AcisLaw_LawEnt::Node& theNode, Value& theResult) const
  {
    switch (theNode.TheKind)
    {
      case AcisLaw_LawEnt::Node::Number:
        theResult = Value::Scalar(theNode.Value);
        return true;
      case AcisLaw_LawEnt::Node::Param:
        if (theNode.Index > static_cast<int>(myParams.size()) || myParams[theNode.Index - 1].IsNull())
          return false;
        theResult = Value::Scalar(myParams[theNode.Index - 1]->Value());
        return true;
      case AcisLaw_LawEnt::Node::Negate:
        if (!Run(*theNode.Args[0], theResult))
          return false;
        for (double& aCoord : theResult.C)
          aCoord = -aCoord;
        return true;
      default:
        break;
    }
    std::vector<Value> anArgs(theNode.Args.size());
    for (size_t anIndex = 0; anIndex < anArgs.size(); ++anIndex)
      if (!Run(*theNode.Args[anIndex], anArgs[anIndex]))
        return false;
    bool isDone = false;
    if (theNode.TheKind == AcisLaw_LawEnt::Node::Binary)
      isDone = binary(theNode.Name, anArgs[0], anArgs[1], theResult);
    else if (theNode.TheKind == AcisLaw_LawEnt::Node::Data)
      isDone = data(theNode, anArgs, theResult);
    else
      isDone = call(theNode, anArgs, theResult);
    return isDone && theResult.IsFinite();
  }

  bool Evaluator::binary(const std::string& theOperator, const Value& theLeft, const Value& theRight, Value& theResult) const
  {
    const bool isScalars = theLeft.Dim == 1 && theRight.Dim == 1;
    const double aLeft = theLeft.C[0], aRight = theRight.C[0];
    if (theOperator == "+" || theOperator == "-")
    {
      if (theLeft.Dim != theRight.Dim)
        return false;
      theResult = theLeft;
      for (int anIndex = 0; anIndex < theLeft.Dim; ++anIndex)
        theResult.C[anIndex] += theOperator == "+" ? theRight.C[anIndex] : -theRight.C[anIndex];
      return true;
    }
    if (theOperator == "*" || theOperator == "/")
    {
      // Scalars by scalars, vectors by scalars (a scalar times a vector too).
      if (theRight.Dim != 1 && (theOperator == "/" || theLeft.Dim != 1))
        return false;
      const Value& aVector = theRight.Dim != 1 ? theRight : theLeft;
      const double aFactor = theRight.Dim != 1 ? aLeft : aRight;
      theResult = aVector;
      for (int anIndex = 0; anIndex < aVector.Dim; ++anIndex)
        theResult.C[anIndex] = theOperator == "*" ? aVector.C[anIndex] * aFactor : aVector.C[anIndex] / aFactor;
      return true;
    }
    if (!isScalars)
      return false;
    if (theOperator == "^")
      theResult = Value::Scalar(std::pow(aLeft, aRight));
    else if (theOperator == "<")
      theResult = Value::Scalar(aLeft < aRight ? 1.0 : 0.0);
    else if (theOperator == ">")
      theResult = Value::Scalar(aLeft > aRight ? 1.0 : 0.0);
    else if (theOperator == "<=")
      theResult = Value::Scalar(aLeft <= aRight ? 1.0 : 0.0);
    else if (theOperator == ">=")
      theResult = Value::Scalar(aLeft >= aRight ? 1.0 : 0.0);
    else if (theOperator == "=")
      theResult = Value::Scalar(aLeft == aRight ? 1.0 : 0.0);
    else
      theResult = Value::Scalar(aLeft != aRight ? 1.0 : 0.0);
    return true;
  }

  bool Evaluator::call(const AcisLaw_LawEnt::Node& theNode, const std::vector<Value>& theArgs, Value& theResult) const
  {
    const std::string& aName = theNode.Name;
    const size_t aCount = theArgs.size();
    if (aName == "vec")
    {
      if (aCount < 2 || aCount > 3)
        return false;
      theResult.Dim = static_cast<int>(aCount);
      for (size_t anIndex = 0; anIndex < aCount; ++anIndex)
      {
        if (theArgs[anIndex].Dim != 1)
          return false;
        theResult.C[anIndex] = theArgs[anIndex].C[0];
      }
      return true;
    }
    // The declared domain does not change the value.
    if (aName == "domain")
      return aCount >= 3 && aCount % 2 == 1 && (theResult = theArgs[0], true);
    if (aName == "dot" || aName == "cross")
    {
      if (aCount != 2 || theArgs[0].Dim != theArgs[1].Dim || theArgs[0].Dim == 1)
        return false;
      const gp_XYZ aLeft(theArgs[0].C[0], theArgs[0].C[1], theArgs[0].C[2]);
      const gp_XYZ aRight(theArgs[1].C[0], theArgs[1].C[1], theArgs[1].C[2]);
      if (aName == "dot")
        theResult = Value::Scalar(aLeft.Dot(aRight));
      else
      {
        const gp_XYZ aCross = aLeft.Crossed(aRight);
        theResult.Dim = 3;
        aCross.Coord(theResult.C[0], theResult.C[1], theResult.C[2]);
      }
      return true;
    }
    if (aName == "term")
    {
      if (aCount != 2 || theArgs[1].Dim != 1)
        return false;
      const int anIndex = static_cast<int>(theArgs[1].C[0]);
      if (anIndex < 1 || anIndex > theArgs[0].Dim || anIndex != theArgs[1].C[0])
        return false;
      theResult = Value::Scalar(theArgs[0].C[anIndex - 1]);
      return true;
    }
    if (aName == "min" || aName == "max" || aName == "atan2" || aName == "pow" || aName == "mod")
    {
      if (aCount != 2 || theArgs[0].Dim != 1 || theArgs[1].Dim != 1)
        return false;
      const double aLeft = theArgs[0].C[0], aRight = theArgs[1].C[0];
      theResult = Value::Scalar(aName == "min"     ? std::min(aLeft, aRight)
                                : aName == "max"   ? std::max(aLeft, aRight)
                                : aName == "atan2" ? std::atan2(aLeft, aRight)
                                : aName == "pow"   ? std::pow(aLeft, aRight)
                                                   : std::fmod(aLeft, aRight));
      return true;
    }
    if (aName == "if")
      return aCount == 3 && theArgs[0].Dim == 1 && (theResult = theArgs[0].C[0] != 0.0 ? theArgs[1] : theArgs[2], true);
    if (aCount != 1)
      return false;
    const Value& anArg = theArgs[0];
    double aSize = 0.0;
    for (int anIndex = 0; anIndex < anArg.Dim; ++anIndex)
      aSize += anArg.C[anIndex] * anArg.C[anIndex];
    aSize = std::sqrt(aSize);
    if (aName == "norm")
    {
      if (anArg.Dim == 1 || aSize == 0.0)
        return false;
      theResult = anArg;
      for (double& aCoord : theResult.C)
        aCoord /= aSize;
      return true;
    }
    if (aName == "size" || (aName == "abs" && anArg.Dim != 1))
      return (theResult = Value::Scalar(aSize), true);
    if (anArg.Dim != 1)
      return false;
    typedef double (*Function)(double);
    const struct
    {
      const char* Name;
      Function Apply;
    } THE_FUNCTIONS[] = {
      { "sin", [](double v) { return std::sin(v); } },     { "cos", [](double v) { return std::cos(v); } },
      { "tan", [](double v) { return std::tan(v); } },     { "asin", [](double v) { return std::asin(v); } },
      { "acos", [](double v) { return std::acos(v); } },   { "atan", [](double v) { return std::atan(v); } },
      { "sinh", [](double v) { return std::sinh(v); } },   { "cosh", [](double v) { return std::cosh(v); } },
      { "tanh", [](double v) { return std::tanh(v); } },   { "exp", [](double v) { return std::exp(v); } },
      { "ln", [](double v) { return std::log(v); } },      { "log", [](double v) { return std::log10(v); } },
      { "sqrt", [](double v) { return std::sqrt(v); } },   { "abs", [](double v) { return std::abs(v); } },
      { "floor", [](double v) { return std::floor(v); } }, { "ceil", [](double v) { return std::ceil(v); } },
      { "sign", [](double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); } },
      { "not", [](double v) { return v == 0.0 ? 1.0 : 0.0; } },
    };
    for (const auto& aFunction : THE_FUNCTIONS)
      if (aName == aFunction.Name)
        return (theResult = Value::Scalar(aFunction.Apply(anArg.C[0])), true);
    return false;
  }

  bool Evaluator::data(const AcisLaw_LawEnt::Node& theNode, const std::vector<Value>& theArgs, Value& theResult) const
  {
    if (theNode.Index > static_cast<int>(myData.size()))
      return false;
    const quorvane::handle<AcisLaw_LawData>& aData = myData[theNode.Index - 1];
    if (aData.IsNull() || lower(aData->Kind().ToCString()) != theNode.Name)
      return false;
    const quorvane::handle<Standard_Transient>& aKernel = aData->Kernel();
    const bool isScalar = theArgs.size() == 1 && theArgs[0].Dim == 1;
    gp_XYZ aPoint;
    if (const auto aCurve = quorvane::handle<Geom_Curve>::DownCast(aKernel))
    {
      if (!isScalar)
        return false;
      aPoint = aCurve->Value(theArgs[0].C[0]).XYZ();
    }
    else if (const auto aSurface = quorvane::handle<Geom_Surface>::DownCast(aKernel))
    {
      const bool isPair = theArgs.size() == 2 && theArgs[0].Dim == 1 && theArgs[1].Dim == 1;
      if (!isPair && !(theArgs.size() == 1 && theArgs[0].Dim == 2))
        return false;
      const double anU = theArgs[0].C[0], aV = isPair ? theArgs[1].C[0] : theArgs[0].C[1];
      aPoint = aSurface->Value(anU, aV).XYZ();
    }
    else if (const auto aPCurve = quorvane::handle<Geom2d_Curve>::DownCast(aKernel))
    {
      if (!isScalar)
        return false;
      const gp_Pnt2d anUV = aPCurve->Value(theArgs[0].C[0]);
      theResult.Dim = 2;
      theResult.C[0] = anUV.X();
      theResult.C[1] = anUV.Y();
      return true;
    }
    else if (const auto aPlacement = quorvane::handle<Geom_Transformation>::DownCast(aKernel))
    {
      if (theArgs.size() != 1 || theArgs[0].Dim != 3)
        return false;
      aPoint.SetCoord(theArgs[0].C[0], theArgs[0].C[1], theArgs[0].C[2]);
      aPlacement->Trsf().Transforms(aPoint);
    }
    else
      return false;
    theResult.Dim = 3;
    aPoint.Coord(theResult.C[0], theResult.C[1], theResult.C[2]);
    return true;
  }

  //! theNode at the parameter values; kernel failures of the law data give false.
  bool evaluate(const NodePtr& theNode, const std::vector<quorvane::handle<AcisLaw_ConstantNumber>>& theParams,
                const std::vector<quorvane::handle<AcisLaw_LawData>>& theData, Value& theResult)
  {
    if (theNode == nullptr)
      return false;
    try
    {
      QRV_CATCH_SIGNALS
      return Evaluator(theParams, theData).Run(*theNode, theResult);
    }
    catch (const Standard_Failure&)
    {
      return false;
    }
  }

  //! The first "domain(...)" of a law, searched from its root.
  const AcisLaw_LawEnt::Node* findDomain(const AcisLaw_LawEnt::Node& theNode, const int theDepth)
  {
    if (theNode.TheKind == AcisLaw_LawEnt::Node::Call && theNode.Name == "domain")
      return &theNode;
    if (theDepth > THE_MAX_DEPTH)
      return nullptr;
    for (const NodePtr& anArg : theNode.Args)
      if (const AcisLaw_LawEnt::Node* aFound = findDomain(*anArg, theDepth + 1))
        return aFound;
    return nullptr;
  }
}

AcisLaw_LawEnt::AcisLaw_LawEnt() = default;

AcisLaw_LawEnt::~AcisLaw_LawEnt() = default;

bool AcisLaw_LawEnt::SetText(const TCollection_AsciiString& theText)
{
  myText = theText;
  myParams.clear();
  Parser aParser(theText.ToCString());
  myRoot = aParser.Parse();
  if (myRoot == nullptr)
    return false;
  for (int anIndex = 0; anIndex < aParser.NbParams(); ++anIndex)
    myParams.push_back(new AcisLaw_ConstantNumber());
  return true;
}

bool AcisLaw_LawEnt::SetData(AcisEnt_Reader& theReader)
{
  TCollection_AsciiString aText;
  if (!theReader.ToString(aText))
    return false;
  if (aText != "null_law")
    SetText(aText);
  else
    myText = aText;
  myNbData = 0;
  myLawData.clear();
  if (aText == "null_law")
    return true;
  if (!theReader.ToInteger(myNbData) || myNbData < 0)
    return false;
  // Each datum: its kind and the entity inline. A count beyond the fields
  // of the record ends at the first datum that does not read.
  for (int anIndex = 0; anIndex < myNbData; ++anIndex)
  {
    TCollection_AsciiString aKind;
    if (!theReader.ToName(aKind))
      return false;
    quorvane::handle<AcisEnt_AcisObject> anEntity;
    TCollection_AsciiString aKeyword;
    if ((aKind == "EDGE" || aKind == "SURF" || aKind == "TRANS") && theReader.ToName(aKeyword))
      anEntity = AcisGeom_ReadInline(aKeyword.ToCString(), theReader);
    const bool isRead = !anEntity.IsNull() && anEntity->IsValid() && theReader.IsOk()
                        && ((aKind == "EDGE" && anEntity->IsKind(QRV_TYPE(AcisGeom_Curve)))
                            || (aKind == "SURF" && anEntity->IsKind(QRV_TYPE(AcisGeom_Surface)))
                            || (aKind == "TRANS" && anEntity->IsKind(QRV_TYPE(AcisGeom_Transform))));
    // "PCURVE", "WIRE" and "PATTERN" data are not read: the record is kept as read.
    if (!isRead)
      return false;
    myLawData.push_back(new AcisLaw_LawData(aKind, anEntity));
  }
  return true;
}

void AcisLaw_LawEnt::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.AddString(myText);
  if (myText == "null_law")
    return;
  theWriter.AddInteger(static_cast<int>(myLawData.size()));
  for (const quorvane::handle<AcisLaw_LawData>& aData : myLawData)
  {
    theWriter.AddSeparator();
    AcisEnt_KeptFields::WriteKeyword(theWriter, aData->Kind());
    if (!aData->Entity().IsNull())
      aData->Entity()->GetData(theWriter);
  }
}

bool AcisLaw_LawEnt::Evaluate(double& theValue) const
{
  Value aValue;
  if (!evaluate(myRoot, myParams, myLawData, aValue) || aValue.Dim != 1)
    return false;
  theValue = aValue.C[0];
  return true;
}

bool AcisLaw_LawEnt::Evaluate(gp_XYZ& theValue) const
{
  Value aValue;
  if (!evaluate(myRoot, myParams, myLawData, aValue) || aValue.Dim == 1)
    return false;
  theValue.SetCoord(aValue.C[0], aValue.C[1], aValue.C[2]);
  return true;
}

bool AcisLaw_LawEnt::Domain(const int theIndex, double& theLow, double& theHigh) const
{
  const Node* aDomain = myRoot == nullptr ? nullptr : findDomain(*myRoot, 0);
  if (aDomain == nullptr || theIndex < 1 || static_cast<size_t>(2 * theIndex) >= aDomain->Args.size())
    return false;
  Value aLow, aHigh;
  if (!evaluate(aDomain->Args[2 * theIndex - 1], myParams, myLawData, aLow)
      || !evaluate(aDomain->Args[2 * theIndex], myParams, myLawData, aHigh) || aLow.Dim != 1 || aHigh.Dim != 1)
    return false;
  theLow = aLow.C[0];
  theHigh = aHigh.C[0];
  return true;
}
