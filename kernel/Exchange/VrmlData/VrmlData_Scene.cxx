#include <VrmlData_Scene.hxx>

#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Poly_Triangulation.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <RWObj_Tools.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <gp_XYZ.hxx>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace
{
  //! Nesting of nodes beyond this is refused rather than risking the stack.
  const int THE_MAX_NODE_DEPTH = 200;
  //! Inline files may inline others, up to this depth (cycles end here).
  const int THE_MAX_INLINE_DEPTH = 8;
  //! Segments of the tessellated round primitives.
  const int THE_NB_SEGMENTS = 32;

  //! Affine transformation (3 x 4, row-major) with its normal matrix.
  struct Affine
  {
    double M[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    gp_XYZ Point(const gp_XYZ& theP) const
    {
      return gp_XYZ(M[0][0] * theP.X() + M[0][1] * theP.Y() + M[0][2] * theP.Z() + M[0][3],
                    M[1][0] * theP.X() + M[1][1] * theP.Y() + M[1][2] * theP.Z() + M[1][3],
                    M[2][0] * theP.X() + M[2][1] * theP.Y() + M[2][2] * theP.Z() + M[2][3]);
    }

    //! this * theOther
    Affine Multiplied(const Affine& theOther) const
    {
      Affine aRes;
      for (int r = 0; r < 3; ++r)
      {
        for (int c = 0; c < 4; ++c)
        {
          double aSum = c == 3 ? M[r][3] : 0.0;
          for (int k = 0; k < 3; ++k)
            aSum += M[r][k] * theOther.M[k][c];
          aRes.M[r][c] = aSum;
        }
      }
      return aRes;
    }

    //! Inverse transpose of the linear part, for normals (identity when singular).
    void NormalMatrix(double theN[3][3]) const
    {
      const double a = M[0][0], b = M[0][1], c = M[0][2];
      const double d = M[1][0], e = M[1][1], f = M[1][2];
      const double g = M[2][0], h = M[2][1], i = M[2][2];
      const double aDet = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
      if (std::abs(aDet) < 1e-300 || !std::isfinite(aDet))
      {
        for (int r = 0; r < 3; ++r)
          for (int k = 0; k < 3; ++k)
            theN[r][k] = r == k ? 1.0 : 0.0;
        return;
      }
      // cofactor matrix / det = inverse transpose
      theN[0][0] = (e * i - f * h) / aDet;
      theN[0][1] = -(d * i - f * g) / aDet;
      theN[0][2] = (d * h - e * g) / aDet;
      theN[1][0] = -(b * i - c * h) / aDet;
      theN[1][1] = (a * i - c * g) / aDet;
      theN[1][2] = -(a * h - b * g) / aDet;
      theN[2][0] = (b * f - c * e) / aDet;
      theN[2][1] = -(a * f - c * d) / aDet;
      theN[2][2] = (a * e - b * d) / aDet;
    }

    static Affine Translation(const gp_XYZ& theT)
    {
      Affine aRes;
      aRes.M[0][3] = theT.X();
      aRes.M[1][3] = theT.Y();
      aRes.M[2][3] = theT.Z();
      return aRes;
    }

    static Affine Scale(const gp_XYZ& theS)
    {
      Affine aRes;
      aRes.M[0][0] = theS.X();
      aRes.M[1][1] = theS.Y();
      aRes.M[2][2] = theS.Z();
      return aRes;
    }

    //! Rotation by theAngle around theAxis (Rodrigues); identity for a null axis.
    static Affine Rotation(const gp_XYZ& theAxis, const double theAngle)
    {
      Affine aRes;
      const double aLen = theAxis.Modulus();
      if (aLen < 1e-300 || !std::isfinite(aLen) || !std::isfinite(theAngle))
        return aRes;
      const gp_XYZ u = theAxis / aLen;
      const double c = std::cos(theAngle), s = std::sin(theAngle), t = 1.0 - c;
      aRes.M[0][0] = t * u.X() * u.X() + c;
      aRes.M[0][1] = t * u.X() * u.Y() - s * u.Z();
      aRes.M[0][2] = t * u.X() * u.Z() + s * u.Y();
      aRes.M[1][0] = t * u.X() * u.Y() + s * u.Z();
      aRes.M[1][1] = t * u.Y() * u.Y() + c;
      aRes.M[1][2] = t * u.Y() * u.Z() - s * u.X();
      aRes.M[2][0] = t * u.X() * u.Z() - s * u.Y();
      aRes.M[2][1] = t * u.Y() * u.Z() + s * u.X();
      aRes.M[2][2] = t * u.Z() * u.Z() + c;
      return aRes;
    }
  };

  //! Grouping node; Transform and Inline are groups with a matrix or loaded children.
  class VrmlData_GroupNode : public VrmlData_Node
  {
    QRV_DEFINE_RTTI(VrmlData_GroupNode, VrmlData_Node)
  public:
    explicit VrmlData_GroupNode(const TCollection_AsciiString& theType) : VrmlData_Node(theType) {}
    std::vector<quorvane::handle<VrmlData_Node>> Children;
    Affine Matrix;
    int WhichChoice = -2; // Switch: -1 none, -2 all (not a Switch)
  };

  //! Coordinate, Normal, TextureCoordinate, Color: a list of vectors.
  class VrmlData_ArrayNode : public VrmlData_Node
  {
    QRV_DEFINE_RTTI(VrmlData_ArrayNode, VrmlData_Node)
  public:
    explicit VrmlData_ArrayNode(const TCollection_AsciiString& theType) : VrmlData_Node(theType) {}
    std::vector<gp_XYZ> Values;
  };

  class VrmlData_FaceSet : public VrmlData_Node
  {
    QRV_DEFINE_RTTI(VrmlData_FaceSet, VrmlData_Node)
  public:
    VrmlData_FaceSet() : VrmlData_Node("IndexedFaceSet") {}
    quorvane::handle<VrmlData_ArrayNode> Coord, Normal, TexCoord;
    std::vector<int> CoordIndex, NormalIndex, TexCoordIndex;
    bool IsCcw = true;
    bool NormalPerVertex = true;
  };

  //! Box, Sphere, Cone, Cylinder.
  class VrmlData_Primitive : public VrmlData_Node
  {
    QRV_DEFINE_RTTI(VrmlData_Primitive, VrmlData_Node)
  public:
    explicit VrmlData_Primitive(const TCollection_AsciiString& theType) : VrmlData_Node(theType) {}
    gp_XYZ Size = gp_XYZ(2.0, 2.0, 2.0);
    double Radius = 1.0;
    double Height = 2.0;
    bool HasSide = true, HasTop = true, HasBottom = true;
  };

  class VrmlData_ShapeNode : public VrmlData_Node
  {
    QRV_DEFINE_RTTI(VrmlData_ShapeNode, VrmlData_Node)
  public:
    VrmlData_ShapeNode() : VrmlData_Node("Shape") {}
    quorvane::handle<VrmlData_Appearance> Appearance;
    quorvane::handle<VrmlData_Node> Geometry;
  };

  //! A node of a type not read: its fields are skipped.
  class VrmlData_UnknownNode : public VrmlData_Node
  {
    QRV_DEFINE_RTTI(VrmlData_UnknownNode, VrmlData_Node)
  public:
    explicit VrmlData_UnknownNode(const TCollection_AsciiString& theType) : VrmlData_Node(theType) {}
  };

  bool isGroupType(const std::string& theType)
  {
    return theType == "Group" || theType == "Transform" || theType == "Anchor" || theType == "Billboard"
        || theType == "Collision" || theType == "Switch" || theType == "LOD" || theType == "Inline";
  }
}

//! Recursive-descent reader of the VRML 2.0 text.
class VrmlData_Parser
{
public:
  enum TokenKind : int
  {
    Token_End,
    Token_Word,
    Token_String,
    Token_OpenBrace,
    Token_CloseBrace,
    Token_OpenBracket,
    Token_CloseBracket
  };

  struct Token
  {
    TokenKind Kind = Token_End;
    std::string Text;
    int Line = 1;
  };

  VrmlData_Parser(VrmlData_Scene& theScene, const std::string& theText)
  : myScene(theScene), myText(theText), myPos(0), myLine(1), myNbAhead(0), myDepth(0), myStatus(VrmlData_StatusOK)
  {
  }

  void Parse()
  {
    if (myText.compare(0, 10, "#VRML V2.0") != 0)
    {
      setError(VrmlData_NotVrmlFile, 1);
      myScene.myStatus = myStatus;
      myScene.myLineError = myErrorLine;
      return;
    }
    while (myStatus == VrmlData_StatusOK)
    {
      const Token& aTok = peek(0);
      if (aTok.Kind == Token_End)
        break;
      if (aTok.Kind == Token_Word && (aTok.Text == "PROTO" || aTok.Text == "EXTERNPROTO"))
      {
        skipProto();
        continue;
      }
      if (aTok.Kind == Token_Word && aTok.Text == "ROUTE")
      {
        // ROUTE a.b TO c.d
        for (int i = 0; i < 4 && myStatus == VrmlData_StatusOK; ++i)
          next();
        continue;
      }
      quorvane::handle<VrmlData_Node> aNode;
      if (!readNodeStatement(aNode))
        break;
      if (!aNode.IsNull())
        myScene.myRoots.Append(aNode);
    }
    myScene.myStatus = myStatus;
    myScene.myLineError = myStatus == VrmlData_StatusOK ? myLine : myErrorLine;
  }

private:
  void setError(const VrmlData_ErrorStatus theStatus, const int theLine)
  {
    if (myStatus == VrmlData_StatusOK)
    {
      myStatus = theStatus;
      myErrorLine = theLine;
    }
  }

  // ---- lexer ----
  void lex(Token& theTok)
  {
    for (;;)
    {
      while (myPos < myText.size())
      {
        const char aChar = myText[myPos];
        if (aChar == '\n')
          ++myLine;
        else if (aChar != ' ' && aChar != '\t' && aChar != '\r' && aChar != ',')
          break;
        ++myPos;
      }
      if (myPos < myText.size() && myText[myPos] == '#')
      {
        while (myPos < myText.size() && myText[myPos] != '\n')
          ++myPos;
        continue;
      }
      break;
    }
    theTok.Line = myLine;
    theTok.Text.clear();
    if (myPos >= myText.size())
    {
      theTok.Kind = Token_End;
      return;
    }
    const char aChar = myText[myPos];
    switch (aChar)
    {
      case '{': theTok.Kind = Token_OpenBrace; ++myPos; return;
      case '}': theTok.Kind = Token_CloseBrace; ++myPos; return;
      case '[': theTok.Kind = Token_OpenBracket; ++myPos; return;
      case ']': theTok.Kind = Token_CloseBracket; ++myPos; return;
      case '"':
      {
        theTok.Kind = Token_String;
        ++myPos;
        while (myPos < myText.size() && myText[myPos] != '"')
        {
          char aNext = myText[myPos];
          if (aNext == '\\' && myPos + 1 < myText.size())
            aNext = myText[++myPos];
          if (aNext == '\n')
            ++myLine;
          theTok.Text.push_back(aNext);
          ++myPos;
        }
        if (myPos >= myText.size())
          setError(VrmlData_StringInputError, theTok.Line);
        else
          ++myPos;
        return;
      }
      default: break;
    }
    theTok.Kind = Token_Word;
    const size_t aStart = myPos;
    while (myPos < myText.size())
    {
      const char aNext = myText[myPos];
      if (aNext == ' ' || aNext == '\t' || aNext == '\r' || aNext == '\n' || aNext == ',' || aNext == '{' || aNext == '}'
          || aNext == '[' || aNext == ']' || aNext == '"' || aNext == '#')
        break;
      ++myPos;
    }
    theTok.Text.assign(myText, aStart, myPos - aStart);
  }

  const Token& peek(const int theAhead)
  {
    while (myNbAhead <= theAhead)
      lex(myAhead[myNbAhead++]);
    return myAhead[theAhead];
  }

  Token next()
  {
    peek(0);
    Token aTok = std::move(myAhead[0]);
    myAhead[0] = std::move(myAhead[1]);
    --myNbAhead;
    return aTok;
  }

  bool expect(const TokenKind theKind)
  {
    const Token aTok = next();
    if (aTok.Kind != theKind)
    {
      setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_VrmlFormatError, aTok.Line);
      return false;
    }
    return true;
  }

  static bool isNumberText(const std::string& theText)
  {
    if (theText.empty())
      return false;
    const char aChar = theText[0];
    return (aChar >= '0' && aChar <= '9') || aChar == '-' || aChar == '+' || aChar == '.';
  }

  // ---- values ----
  bool readReal(double& theValue)
  {
    const Token aTok = next();
    if (aTok.Kind != Token_Word || !isNumberText(aTok.Text))
    {
      setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_NumericInputError, aTok.Line);
      return false;
    }
    const char* aNext = nullptr;
    theValue = RWObj_Tools::ReadReal(aTok.Text.c_str(), aNext);
    if (*aNext != '\0' || !std::isfinite(theValue))
    {
      setError(VrmlData_NumericInputError, aTok.Line);
      return false;
    }
    return true;
  }

  bool readInt(int& theValue)
  {
    const Token aTok = next();
    const char* aNext = nullptr;
    if (aTok.Kind != Token_Word || !RWObj_Tools::ReadInt(aTok.Text.c_str(), aNext, theValue) || *aNext != '\0')
    {
      setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_NumericInputError, aTok.Line);
      return false;
    }
    return true;
  }

  bool readBool(bool& theValue)
  {
    const Token aTok = next();
    if (aTok.Kind == Token_Word && (aTok.Text == "TRUE" || aTok.Text == "FALSE"))
    {
      theValue = aTok.Text == "TRUE";
      return true;
    }
    setError(VrmlData_BooleanInputError, aTok.Line);
    return false;
  }

  bool readXYZ(gp_XYZ& theValue)
  {
    double aX = 0.0, aY = 0.0, aZ = 0.0;
    if (!readReal(aX) || !readReal(aY) || !readReal(aZ))
      return false;
    theValue.SetCoord(aX, aY, aZ);
    return true;
  }

  bool readColor(Quantity_Color& theColor)
  {
    gp_XYZ aRGB;
    if (!readXYZ(aRGB))
      return false;
    theColor = Quantity_Color(std::min(std::max(aRGB.X(), 0.0), 1.0), std::min(std::max(aRGB.Y(), 0.0), 1.0),
                              std::min(std::max(aRGB.Z(), 0.0), 1.0), Quantity_TOC_RGB);
    return true;
  }

  //! A multiple-value field: one value, or a bracketed list of them, each
  //! read by theReadOne (false stops with the error it set).
  template <class TheReadOne>
  bool readList(const TheReadOne& theReadOne)
  {
    const bool isList = peek(0).Kind == Token_OpenBracket;
    if (isList)
      next();
    for (;;)
    {
      if (isList && peek(0).Kind == Token_CloseBracket)
      {
        next();
        return true;
      }
      if (!theReadOne())
        return false;
      if (!isList)
        return true;
    }
  }

  //! MFVec3f / MFVec2f (theNbComps 2 or 3).
  bool readVectors(std::vector<gp_XYZ>& theValues, const int theNbComps)
  {
    theValues.clear();
    return readList([&]() {
      gp_XYZ aValue(0.0, 0.0, 0.0);
      for (int i = 1; i <= theNbComps; ++i)
      {
        double aComp = 0.0;
        if (!readReal(aComp))
          return false;
        aValue.SetCoord(i, aComp);
      }
      theValues.push_back(aValue);
      return true;
    });
  }

  bool readInts(std::vector<int>& theValues)
  {
    theValues.clear();
    return readList([&]() {
      int aValue = 0;
      if (!readInt(aValue))
        return false;
      theValues.push_back(aValue);
      return true;
    });
  }

  bool readStrings(NCollection_Sequence<TCollection_AsciiString>& theValues)
  {
    theValues.Clear();
    return readList([&]() {
      const Token aTok = next();
      if (aTok.Kind != Token_String)
      {
        setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_StringInputError, aTok.Line);
        return false;
      }
      theValues.Append(TCollection_AsciiString(aTok.Text.c_str()));
      return true;
    });
  }

  //! A field value of unknown type: numbers, strings, booleans, words,
  //! nodes, or a bracketed list of them.
  bool skipValue()
  {
    const Token& aTok = peek(0);
    if (aTok.Kind == Token_OpenBracket)
    {
      next();
      for (;;)
      {
        const Token& anItem = peek(0);
        if (anItem.Kind == Token_CloseBracket)
        {
          next();
          return true;
        }
        if (anItem.Kind == Token_End)
        {
          setError(VrmlData_EndOfFile, anItem.Line);
          return false;
        }
        if (isNodeStart())
        {
          quorvane::handle<VrmlData_Node> aNode;
          if (!readNodeStatement(aNode))
            return false;
          continue;
        }
        if (anItem.Kind != Token_Word && anItem.Kind != Token_String)
        {
          setError(VrmlData_VrmlFormatError, anItem.Line);
          return false;
        }
        next();
      }
    }
    if (isNodeStart())
    {
      quorvane::handle<VrmlData_Node> aNode;
      return readNodeStatement(aNode);
    }
    if (aTok.Kind == Token_Word && aTok.Text == "NULL")
    {
      next();
      return true;
    }
    bool isAny = false;
    for (;;)
    {
      const Token& aValue = peek(0);
      const bool isScalar = aValue.Kind == Token_String
                         || (aValue.Kind == Token_Word
                             && (isNumberText(aValue.Text) || aValue.Text == "TRUE" || aValue.Text == "FALSE"));
      if (!isScalar)
        break;
      next();
      isAny = true;
    }
    if (!isAny)
    {
      // An enumeration-like word as the single value.
      if (aTok.Kind == Token_Word && peek(1).Kind != Token_OpenBrace)
      {
        next();
        return true;
      }
      setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_VrmlFormatError, aTok.Line);
      return false;
    }
    return true;
  }

  bool isNodeStart()
  {
    const Token& aTok = peek(0);
    if (aTok.Kind != Token_Word)
      return false;
    return aTok.Text == "DEF" || aTok.Text == "USE" || peek(1).Kind == Token_OpenBrace;
  }

  //! PROTO name [ interface ] { body }, EXTERNPROTO name [ interface ] url
  void skipProto()
  {
    const bool isExtern = next().Text == "EXTERNPROTO";
    next(); // name
    if (!skipBalanced(Token_OpenBracket, Token_CloseBracket))
      return;
    if (isExtern)
    {
      NCollection_Sequence<TCollection_AsciiString> anUrls;
      readStrings(anUrls);
      return;
    }
    skipBalanced(Token_OpenBrace, Token_CloseBrace);
  }

  bool skipBalanced(const TokenKind theOpen, const TokenKind theClose)
  {
    if (!expect(theOpen))
      return false;
    int aLevel = 1;
    while (aLevel > 0)
    {
      const Token aTok = next();
      if (aTok.Kind == Token_End)
      {
        setError(VrmlData_EndOfFile, aTok.Line);
        return false;
      }
      if (aTok.Kind == theOpen)
        ++aLevel;
      else if (aTok.Kind == theClose)
        --aLevel;
    }
    return true;
  }

  // ---- nodes ----
  //! DEF name Node, USE name, NULL or Node; theNode stays null for NULL
  //! and for USE of an unknown name.
  bool readNodeStatement(quorvane::handle<VrmlData_Node>& theNode)
  {
    theNode.Nullify();
    Token aTok = next();
    if (aTok.Kind != Token_Word)
    {
      setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_VrmlFormatError, aTok.Line);
      return false;
    }
    if (aTok.Text == "NULL")
      return true;
    if (aTok.Text == "USE")
    {
      const Token aName = next();
      if (aName.Kind != Token_Word)
      {
        setError(VrmlData_VrmlFormatError, aName.Line);
        return false;
      }
      // A name defined inside a skipped node is not known: nothing is used.
      myScene.myNamedNodes.Find(TCollection_AsciiString(aName.Text.c_str()), theNode);
      return true;
    }
    TCollection_AsciiString aDefName;
    if (aTok.Text == "DEF")
    {
      const Token aName = next();
      if (aName.Kind != Token_Word)
      {
        setError(VrmlData_VrmlFormatError, aName.Line);
        return false;
      }
      aDefName = TCollection_AsciiString(aName.Text.c_str());
      aTok = next();
      if (aTok.Kind != Token_Word)
      {
        setError(aTok.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_VrmlFormatError, aTok.Line);
        return false;
      }
    }
    if (++myDepth > THE_MAX_NODE_DEPTH)
    {
      setError(VrmlData_UnrecoverableError, aTok.Line);
      return false;
    }
    const bool isRead = readNode(aTok.Text, theNode);
    --myDepth;
    if (!isRead)
      return false;
    if (!aDefName.IsEmpty() && !theNode.IsNull())
    {
      theNode->SetName(aDefName);
      myScene.myNamedNodes.Bind(aDefName, theNode);
    }
    return true;
  }

  //! The transform fields of a grouping node, composed once all are read.
  struct GroupTransform
  {
    gp_XYZ Translation = gp_XYZ(0, 0, 0);
    gp_XYZ Center = gp_XYZ(0, 0, 0);
    gp_XYZ Scale = gp_XYZ(1, 1, 1);
    gp_XYZ RotAxis = gp_XYZ(0, 0, 1);
    gp_XYZ ScaleAxis = gp_XYZ(0, 0, 1);
    double RotAngle = 0.0;
    double ScaleAngle = 0.0;

    //! T * C * R * SR * S * -SR * -C
    Affine Matrix() const
    {
      const Affine aSR = Affine::Rotation(ScaleAxis, ScaleAngle);
      const Affine aSRInv = Affine::Rotation(ScaleAxis, -ScaleAngle);
      return Affine::Translation(Translation)
        .Multiplied(Affine::Translation(Center))
        .Multiplied(Affine::Rotation(RotAxis, RotAngle))
        .Multiplied(aSR)
        .Multiplied(Affine::Scale(Scale))
        .Multiplied(aSRInv)
        .Multiplied(Affine::Translation(-Center));
    }
  };

  //! The node of theType, empty; unknown types give a node that keeps only its name.
  static quorvane::handle<VrmlData_Node> makeNode(const std::string& theType)
  {
    const TCollection_AsciiString aType(theType.c_str());
    if (isGroupType(theType))
      return new VrmlData_GroupNode(aType);
    if (theType == "Shape")
      return new VrmlData_ShapeNode();
    if (theType == "Appearance")
      return new VrmlData_Appearance();
    if (theType == "Material")
      return new VrmlData_Material();
    if (theType == "ImageTexture")
      return new VrmlData_ImageTexture();
    if (theType == "IndexedFaceSet")
      return new VrmlData_FaceSet();
    if (theType == "Coordinate" || theType == "Normal" || theType == "TextureCoordinate" || theType == "Color")
      return new VrmlData_ArrayNode(aType);
    if (theType == "Box" || theType == "Sphere" || theType == "Cone" || theType == "Cylinder")
    {
      quorvane::handle<VrmlData_Primitive> aPrim = new VrmlData_Primitive(aType);
      if (theType == "Cone")
        aPrim->Radius = 1.0;
      return aPrim;
    }
    return new VrmlData_UnknownNode(aType);
  }

  bool readNode(const std::string& theType, quorvane::handle<VrmlData_Node>& theNode)
  {
    if (!expect(Token_OpenBrace))
      return false;
    theNode = makeNode(theType);
    const quorvane::handle<VrmlData_GroupNode> aGroup = quorvane::handle<VrmlData_GroupNode>::DownCast(theNode);
    GroupTransform aTransform;
    NCollection_Sequence<TCollection_AsciiString> anInlineUrls;
    for (;;)
    {
      const Token aField = next();
      if (aField.Kind == Token_CloseBrace)
        break;
      if (aField.Kind != Token_Word)
      {
        setError(aField.Kind == Token_End ? VrmlData_EndOfFile : VrmlData_VrmlFormatError, aField.Line);
        return false;
      }
      bool isKnown = true;
      bool isOk = !aGroup.IsNull() ? readGroupField(*aGroup, theType, aField.Text, aTransform, anInlineUrls, isKnown)
                                   : readField(theNode, theType, aField, isKnown);
      if (!isKnown)
        isOk = skipValue();
      if (!isOk)
        return false;
    }

    if (!aGroup.IsNull())
    {
      aGroup->Matrix = aTransform.Matrix();
      if (theType == "LOD" && aGroup->Children.size() > 1)
        aGroup->Children.resize(1); // the most detailed level only
      if (theType == "Inline")
        readInline(*aGroup, anInlineUrls);
    }
    return true;
  }

  //! Reads the value of field theName of a grouping node; theIsKnown false
  //! leaves an unknown field to the caller.
  bool readGroupField(VrmlData_GroupNode& theGroup, const std::string& theType, const std::string& theName,
                      GroupTransform& theTransform, NCollection_Sequence<TCollection_AsciiString>& theInlineUrls,
                      bool& theIsKnown)
  {
    if (theName == "children" || theName == "choice" || theName == "level")
      return readNodes(theGroup.Children);
    if (theName == "translation")
      return readXYZ(theTransform.Translation);
    if (theName == "center")
      return readXYZ(theTransform.Center);
    if (theName == "scale")
      return readXYZ(theTransform.Scale);
    if (theName == "rotation")
      return readXYZ(theTransform.RotAxis) && readReal(theTransform.RotAngle);
    if (theName == "scaleOrientation")
      return readXYZ(theTransform.ScaleAxis) && readReal(theTransform.ScaleAngle);
    if (theName == "whichChoice")
      return readInt(theGroup.WhichChoice);
    if (theName == "url" && theType == "Inline")
      return readStrings(theInlineUrls);
    theIsKnown = false;
    return true;
  }

  //! Reads the value of theField of a node that is no grouping node.
  bool readField(const quorvane::handle<VrmlData_Node>& theNode, const std::string& theType, const Token& theField,
                 bool& theIsKnown)
  {
    const std::string& aName = theField.Text;
    if (VrmlData_ShapeNode* aShape = dynamic_cast<VrmlData_ShapeNode*>(theNode.get()))
      return readShapeField(*aShape, aName, theIsKnown);
    if (VrmlData_Appearance* anAppearance = dynamic_cast<VrmlData_Appearance*>(theNode.get()))
      return readAppearanceField(*anAppearance, aName, theIsKnown);
    if (VrmlData_Material* aMaterial = dynamic_cast<VrmlData_Material*>(theNode.get()))
      return readMaterialField(*aMaterial, aName, theIsKnown);
    if (VrmlData_ImageTexture* aTexture = dynamic_cast<VrmlData_ImageTexture*>(theNode.get()))
      return readTextureField(*aTexture, aName, theIsKnown);
    if (VrmlData_FaceSet* aFaceSet = dynamic_cast<VrmlData_FaceSet*>(theNode.get()))
      return readFaceSetField(*aFaceSet, aName, theIsKnown);
    if (VrmlData_ArrayNode* anArray = dynamic_cast<VrmlData_ArrayNode*>(theNode.get()))
    {
      if (aName == "point" || aName == "vector" || aName == "color")
        return readVectors(anArray->Values, theType == "TextureCoordinate" ? 2 : 3);
      theIsKnown = false;
      return true;
    }
    if (VrmlData_Primitive* aPrim = dynamic_cast<VrmlData_Primitive*>(theNode.get()))
      return readPrimitiveField(*aPrim, theField, theIsKnown);
    theIsKnown = false;
    return true;
  }

  bool readShapeField(VrmlData_ShapeNode& theShape, const std::string& theName, bool& theIsKnown)
  {
    quorvane::handle<VrmlData_Node> aChild;
    if (theName == "appearance")
    {
      const bool isOk = readNodeStatement(aChild);
      theShape.Appearance = quorvane::handle<VrmlData_Appearance>::DownCast(aChild);
      return isOk;
    }
    if (theName == "geometry")
    {
      const bool isOk = readNodeStatement(aChild);
      theShape.Geometry = aChild;
      return isOk;
    }
    theIsKnown = false;
    return true;
  }

  bool readAppearanceField(VrmlData_Appearance& theAppearance, const std::string& theName, bool& theIsKnown)
  {
    quorvane::handle<VrmlData_Node> aChild;
    if (theName == "material")
    {
      const bool isOk = readNodeStatement(aChild);
      theAppearance.SetMaterial(quorvane::handle<VrmlData_Material>::DownCast(aChild));
      return isOk;
    }
    if (theName == "texture")
    {
      const bool isOk = readNodeStatement(aChild);
      theAppearance.SetTexture(quorvane::handle<VrmlData_ImageTexture>::DownCast(aChild));
      return isOk;
    }
    theIsKnown = false;
    return true;
  }

  bool readMaterialField(VrmlData_Material& theMaterial, const std::string& theName, bool& theIsKnown)
  {
    Quantity_Color aColor;
    double aValue = 0.0;
    bool isOk = true;
    if (theName == "diffuseColor" && (isOk = readColor(aColor)))
      theMaterial.SetDiffuseColor(aColor);
    else if (theName == "emissiveColor" && (isOk = readColor(aColor)))
      theMaterial.SetEmissiveColor(aColor);
    else if (theName == "specularColor" && (isOk = readColor(aColor)))
      theMaterial.SetSpecularColor(aColor);
    else if (theName == "ambientIntensity" && (isOk = readReal(aValue)))
      theMaterial.SetAmbientIntensity(std::min(std::max(aValue, 0.0), 1.0));
    else if (theName == "shininess" && (isOk = readReal(aValue)))
      theMaterial.SetShininess(std::min(std::max(aValue, 0.0), 1.0));
    else if (theName == "transparency" && (isOk = readReal(aValue)))
      theMaterial.SetTransparency(std::min(std::max(aValue, 0.0), 1.0));
    else if (theName != "diffuseColor" && theName != "emissiveColor" && theName != "specularColor"
             && theName != "ambientIntensity" && theName != "shininess" && theName != "transparency")
      theIsKnown = false;
    return isOk;
  }

  bool readTextureField(VrmlData_ImageTexture& theTexture, const std::string& theName, bool& theIsKnown)
  {
    bool aRepeat = true;
    bool isOk = true;
    if (theName == "url")
    {
      isOk = readStrings(theTexture.ChangeURLs());
      if (isOk)
        resolveTexture(theTexture);
    }
    else if (theName == "repeatS" && (isOk = readBool(aRepeat)))
      theTexture.SetRepeat(aRepeat, theTexture.RepeatT());
    else if (theName == "repeatT" && (isOk = readBool(aRepeat)))
      theTexture.SetRepeat(theTexture.RepeatS(), aRepeat);
    else if (theName != "repeatS" && theName != "repeatT")
      theIsKnown = false;
    return isOk;
  }

  bool readFaceSetField(VrmlData_FaceSet& theFaceSet, const std::string& theName, bool& theIsKnown)
  {
    quorvane::handle<VrmlData_Node> aChild;
    bool isOk = true;
    if (theName == "coord" && (isOk = readNodeStatement(aChild)))
      theFaceSet.Coord = quorvane::handle<VrmlData_ArrayNode>::DownCast(aChild);
    else if (theName == "normal" && (isOk = readNodeStatement(aChild)))
      theFaceSet.Normal = quorvane::handle<VrmlData_ArrayNode>::DownCast(aChild);
    else if (theName == "texCoord" && (isOk = readNodeStatement(aChild)))
      theFaceSet.TexCoord = quorvane::handle<VrmlData_ArrayNode>::DownCast(aChild);
    else if (theName == "coordIndex")
      isOk = readInts(theFaceSet.CoordIndex);
    else if (theName == "normalIndex")
      isOk = readInts(theFaceSet.NormalIndex);
    else if (theName == "texCoordIndex")
      isOk = readInts(theFaceSet.TexCoordIndex);
    else if (theName == "ccw")
      isOk = readBool(theFaceSet.IsCcw);
    else if (theName == "normalPerVertex")
      isOk = readBool(theFaceSet.NormalPerVertex);
    else if (theName != "coord" && theName != "normal" && theName != "texCoord")
      theIsKnown = false;
    return isOk;
  }

  //! A size below zero fails the read (reported at theField's line).
  bool readPrimitiveField(VrmlData_Primitive& thePrim, const Token& theField, bool& theIsKnown)
  {
    const std::string& aName = theField.Text;
    bool isOk = true;
    if (aName == "size")
      isOk = readXYZ(thePrim.Size);
    else if (aName == "radius" || aName == "bottomRadius")
      isOk = readReal(thePrim.Radius);
    else if (aName == "height")
      isOk = readReal(thePrim.Height);
    else if (aName == "side")
      isOk = readBool(thePrim.HasSide);
    else if (aName == "top")
      isOk = readBool(thePrim.HasTop);
    else if (aName == "bottom")
      isOk = readBool(thePrim.HasBottom);
    else
      theIsKnown = false;
    if (isOk && theIsKnown && (thePrim.Radius < 0.0 || thePrim.Height < 0.0 || thePrim.Size.X() < 0.0
                               || thePrim.Size.Y() < 0.0 || thePrim.Size.Z() < 0.0))
    {
      setError(VrmlData_NonPositiveSize, theField.Line);
      return false;
    }
    return isOk;
  }

  //! SFNode or MFNode value appended to theNodes (null entries dropped).
  bool readNodes(std::vector<quorvane::handle<VrmlData_Node>>& theNodes)
  {
    return readList([&]() {
      const Token& aTok = peek(0);
      if (aTok.Kind == Token_Word && (aTok.Text == "PROTO" || aTok.Text == "EXTERNPROTO"))
      {
        skipProto();
        return myStatus == VrmlData_StatusOK;
      }
      if (aTok.Kind == Token_Word && aTok.Text == "ROUTE")
      {
        for (int i = 0; i < 4; ++i)
          next();
        return true;
      }
      quorvane::handle<VrmlData_Node> aNode;
      if (!readNodeStatement(aNode))
        return false;
      if (!aNode.IsNull())
        theNodes.push_back(aNode);
      return true;
    });
  }

  void resolveTexture(VrmlData_ImageTexture& theTexture)
  {
    const RWMesh_ModelFolder aFolder(myScene.myVrmlDir);
    theTexture.SetTexturePath(TCollection_AsciiString());
    for (NCollection_Sequence<TCollection_AsciiString>::Iterator anUrl(theTexture.URLs()); anUrl.More(); anUrl.Next())
    {
      TCollection_AsciiString aResolved;
      const RWMesh_ModelFolder::Status aStatus = aFolder.Resolve(anUrl.Value(), aResolved);
      if (aStatus == RWMesh_ModelFolder::Status_OK)
      {
        theTexture.SetTexturePath(aResolved);
        return;
      }
      if (aStatus == RWMesh_ModelFolder::Status_Absolute || aStatus == RWMesh_ModelFolder::Status_Outside)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("VRML texture '") + anUrl.Value()
                                            + "' is not used: " + RWMesh_ModelFolder::StatusText(aStatus),
                                          Message_Warning);
      }
    }
  }

  void readInline(VrmlData_GroupNode& theGroup, const NCollection_Sequence<TCollection_AsciiString>& theUrls)
  {
    const RWMesh_ModelFolder aFolder(myScene.myVrmlDir);
    for (NCollection_Sequence<TCollection_AsciiString>::Iterator anUrl(theUrls); anUrl.More(); anUrl.Next())
    {
      TCollection_AsciiString aPath;
      const RWMesh_ModelFolder::Status aStatus = aFolder.Resolve(anUrl.Value(), aPath);
      if (aStatus != RWMesh_ModelFolder::Status_OK)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("VRML Inline '") + anUrl.Value()
                                            + "' is not read: " + RWMesh_ModelFolder::StatusText(aStatus),
                                          Message_Warning);
        continue;
      }
      if (myScene.myInlineDepth >= THE_MAX_INLINE_DEPTH)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("VRML Inline '") + aPath
                                            + "' is not read: too deeply nested",
                                          Message_Warning);
        return;
      }
      std::ifstream aStream(aPath.ToCString(), std::ios::in | std::ios::binary);
      if (!aStream.good())
        continue;
      VrmlData_Scene aSub;
      aSub.myInlineDepth = myScene.myInlineDepth + 1;
      aSub.myVrmlDir = RWMesh_ModelFolder::FolderOf(aPath);
      aSub << aStream;
      if (aSub.Status() != VrmlData_StatusOK)
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("VRML Inline '") + aPath + "' stopped at line "
                                            + aSub.GetLineError(),
                                          Message_Warning);
      }
      for (NCollection_Sequence<quorvane::handle<VrmlData_Node>>::Iterator aRoot(aSub.Roots()); aRoot.More();
           aRoot.Next())
        theGroup.Children.push_back(aRoot.Value());
      return;
    }
  }

private:
  VrmlData_Scene& myScene;
  const std::string& myText;
  size_t myPos;
  int myLine;
  Token myAhead[2];
  int myNbAhead;
  int myDepth;
  VrmlData_ErrorStatus myStatus;
  int myErrorLine = 0;
};

namespace
{
  //! Builds the shape of the scene's nodes.
  class ShapeBuilder
  {
  public:
    ShapeBuilder(const double theScale, VrmlData_DataMapOfShapeAppearance& theMap) : myScale(theScale), myMap(theMap) {}

    TopoDS_Shape Build(const quorvane::handle<VrmlData_Node>& theNode, const Affine& theTrsf, const int theDepth)
    {
      if (theNode.IsNull() || theDepth > THE_MAX_NODE_DEPTH)
        return TopoDS_Shape();
      if (const VrmlData_GroupNode* aGroup = dynamic_cast<const VrmlData_GroupNode*>(theNode.get()))
      {
        const Affine aTrsf = theTrsf.Multiplied(aGroup->Matrix);
        std::vector<TopoDS_Shape> aShapes;
        for (size_t i = 0; i < aGroup->Children.size(); ++i)
        {
          if (aGroup->WhichChoice != -2 && int(i) != aGroup->WhichChoice)
            continue;
          const TopoDS_Shape aShape = Build(aGroup->Children[i], aTrsf, theDepth + 1);
          if (!aShape.IsNull())
            aShapes.push_back(aShape);
        }
        return compound(aShapes);
      }
      if (const VrmlData_ShapeNode* aShapeNode = dynamic_cast<const VrmlData_ShapeNode*>(theNode.get()))
      {
        const quorvane::handle<Poly_Triangulation> aTris = triangulate(aShapeNode->Geometry, theTrsf);
        if (aTris.IsNull())
          return TopoDS_Shape();
        TopoDS_Face aFace;
        BRep_Builder().MakeFace(aFace, aTris);
        if (!aShapeNode->Appearance.IsNull())
          myMap.Bind(aFace.TShape(), aShapeNode->Appearance);
        return aFace;
      }
      return TopoDS_Shape();
    }

    static TopoDS_Shape compound(const std::vector<TopoDS_Shape>& theShapes)
    {
      if (theShapes.empty())
        return TopoDS_Shape();
      if (theShapes.size() == 1)
        return theShapes.front();
      TopoDS_Compound aCompound;
      BRep_Builder aBuilder;
      aBuilder.MakeCompound(aCompound);
      for (const TopoDS_Shape& aShape : theShapes)
        aBuilder.Add(aCompound, aShape);
      return aCompound;
    }

  private:
    struct MeshBuffer
    {
      std::vector<gp_XYZ> Nodes;
      std::vector<gp_XYZ> Normals;
      std::vector<std::array<int, 3>> Triangles;
    };

    quorvane::handle<Poly_Triangulation> triangulate(const quorvane::handle<VrmlData_Node>& theGeom,
                                                     const Affine& theTrsf) const
    {
      MeshBuffer aMesh;
      if (const VrmlData_FaceSet* aFaceSet = dynamic_cast<const VrmlData_FaceSet*>(theGeom.get()))
        faceSetMesh(*aFaceSet, aMesh);
      else if (const VrmlData_Primitive* aPrim = dynamic_cast<const VrmlData_Primitive*>(theGeom.get()))
        primitiveMesh(*aPrim, aMesh);
      if (aMesh.Triangles.empty() || aMesh.Nodes.empty())
        return quorvane::handle<Poly_Triangulation>();

      const bool hasNormals = aMesh.Normals.size() == aMesh.Nodes.size();
      quorvane::handle<Poly_Triangulation> aTris =
        new Poly_Triangulation(int(aMesh.Nodes.size()), int(aMesh.Triangles.size()), Standard_False, hasNormals);
      double aNormalMatrix[3][3];
      theTrsf.NormalMatrix(aNormalMatrix);
      for (size_t i = 0; i < aMesh.Nodes.size(); ++i)
      {
        aTris->SetNode(int(i + 1), gp_Pnt(theTrsf.Point(aMesh.Nodes[i]) * myScale));
        if (hasNormals)
        {
          const gp_XYZ& aN = aMesh.Normals[i];
          gp_XYZ aDir(aNormalMatrix[0][0] * aN.X() + aNormalMatrix[0][1] * aN.Y() + aNormalMatrix[0][2] * aN.Z(),
                      aNormalMatrix[1][0] * aN.X() + aNormalMatrix[1][1] * aN.Y() + aNormalMatrix[1][2] * aN.Z(),
                      aNormalMatrix[2][0] * aN.X() + aNormalMatrix[2][1] * aN.Y() + aNormalMatrix[2][2] * aN.Z());
          const double aLen = aDir.Modulus();
          aDir = aLen > 1e-300 && std::isfinite(aLen) ? aDir / aLen : gp_XYZ(0.0, 0.0, 1.0);
          aTris->SetNormal(int(i + 1), NCollection_Vec3<Standard_ShortReal>(float(aDir.X()), float(aDir.Y()), float(aDir.Z())));
        }
      }
      // A mirroring transformation turns the faces inside out.
      const double aDet = theTrsf.M[0][0] * (theTrsf.M[1][1] * theTrsf.M[2][2] - theTrsf.M[1][2] * theTrsf.M[2][1])
                        - theTrsf.M[0][1] * (theTrsf.M[1][0] * theTrsf.M[2][2] - theTrsf.M[1][2] * theTrsf.M[2][0])
                        + theTrsf.M[0][2] * (theTrsf.M[1][0] * theTrsf.M[2][1] - theTrsf.M[1][1] * theTrsf.M[2][0]);
      const bool isMirrored = aDet < 0.0;
      for (size_t i = 0; i < aMesh.Triangles.size(); ++i)
      {
        const std::array<int, 3>& aT = aMesh.Triangles[i];
        if (isMirrored)
          aTris->SetTriangle(int(i + 1), Poly_Triangle(aT[0] + 1, aT[2] + 1, aT[1] + 1));
        else
          aTris->SetTriangle(int(i + 1), Poly_Triangle(aT[0] + 1, aT[1] + 1, aT[2] + 1));
      }
      return aTris;
    }

    static void faceSetMesh(const VrmlData_FaceSet& theSet, MeshBuffer& theMesh)
    {
      if (theSet.Coord.IsNull())
        return;
      const std::vector<gp_XYZ>& aCoords = theSet.Coord->Values;
      const std::vector<gp_XYZ>* aNormals =
        !theSet.Normal.IsNull() && theSet.NormalPerVertex ? &theSet.Normal->Values : nullptr;
      const std::vector<int>& aNormIndex = theSet.NormalIndex.empty() ? theSet.CoordIndex : theSet.NormalIndex;
      const bool hasNormals = aNormals != nullptr && !aNormals->empty() && aNormIndex.size() >= theSet.CoordIndex.size();

      // One node per distinct (coordinate, normal) pair of the corners.
      std::unordered_map<std::uint64_t, int> aNodeOfCorner;
      std::vector<int> aPolygon;
      std::vector<gp_XYZ> aPolyPnts;
      std::vector<std::array<int, 3>> aPolyTris;
      bool isPolygonValid = true;
      const size_t aNbIndices = theSet.CoordIndex.size();
      for (size_t i = 0; i <= aNbIndices; ++i)
      {
        const int anIndex = i < aNbIndices ? theSet.CoordIndex[i] : -1;
        if (anIndex >= 0)
        {
          int aNormal = -1;
          if (hasNormals)
          {
            aNormal = aNormIndex[i];
            if (aNormal < 0 || size_t(aNormal) >= aNormals->size())
              aNormal = -1;
          }
          if (size_t(anIndex) >= aCoords.size())
          {
            isPolygonValid = false;
            continue;
          }
          const std::uint64_t aKey = (std::uint64_t(std::uint32_t(anIndex)) << 32) | std::uint32_t(aNormal + 1);
          auto anInsert = aNodeOfCorner.emplace(aKey, int(theMesh.Nodes.size()));
          if (anInsert.second)
          {
            theMesh.Nodes.push_back(aCoords[size_t(anIndex)]);
            theMesh.Normals.push_back(aNormal >= 0 ? (*aNormals)[size_t(aNormal)] : gp_XYZ(0.0, 0.0, 0.0));
          }
          aPolygon.push_back(anInsert.first->second);
          continue;
        }
        // end of a polygon
        if (isPolygonValid && aPolygon.size() >= 3)
        {
          const int aNb = int(aPolygon.size());
          aPolyPnts.clear();
          if (aNb > 3 && aNb <= RWObj_Tools::THE_MAX_EAR_CLIPPING)
          {
            for (int aNode : aPolygon)
              aPolyPnts.push_back(theMesh.Nodes[size_t(aNode)]);
          }
          RWObj_Tools::TriangulatePolygon(aPolyPnts.empty() ? nullptr : aPolyPnts.data(), aNb, aPolyTris);
          for (const std::array<int, 3>& aTri : aPolyTris)
          {
            if (theSet.IsCcw)
              theMesh.Triangles.push_back({aPolygon[size_t(aTri[0])], aPolygon[size_t(aTri[1])], aPolygon[size_t(aTri[2])]});
            else
              theMesh.Triangles.push_back({aPolygon[size_t(aTri[0])], aPolygon[size_t(aTri[2])], aPolygon[size_t(aTri[1])]});
          }
        }
        aPolygon.clear();
        isPolygonValid = true;
      }
      if (!hasNormals)
        theMesh.Normals.clear();
    }

    static void primitiveMesh(const VrmlData_Primitive& thePrim, MeshBuffer& theMesh)
    {
      const std::string aType(thePrim.TypeName().ToCString());
      auto addNode = [&theMesh](const gp_XYZ& theP, const gp_XYZ& theN) {
        theMesh.Nodes.push_back(theP);
        theMesh.Normals.push_back(theN);
        return int(theMesh.Nodes.size() - 1);
      };
      if (aType == "Box")
      {
        const gp_XYZ aHalf = thePrim.Size * 0.5;
        for (int anAxis = 0; anAxis < 3; ++anAxis)
        {
          for (int aSide = -1; aSide <= 1; aSide += 2)
          {
            gp_XYZ aN(0, 0, 0);
            aN.SetCoord(anAxis + 1, double(aSide));
            const int aU = (anAxis + 1) % 3, aV = (anAxis + 2) % 3;
            int aCorners[4];
            const double aSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k)
            {
              gp_XYZ aP(0, 0, 0);
              aP.SetCoord(anAxis + 1, aSide * aHalf.Coord(anAxis + 1));
              aP.SetCoord(aU + 1, aSigns[k][0] * aHalf.Coord(aU + 1));
              aP.SetCoord(aV + 1, aSigns[k][1] * aHalf.Coord(aV + 1));
              aCorners[k] = addNode(aP, aN);
            }
            if (aSide > 0)
            {
              theMesh.Triangles.push_back({aCorners[0], aCorners[1], aCorners[2]});
              theMesh.Triangles.push_back({aCorners[0], aCorners[2], aCorners[3]});
            }
            else
            {
              theMesh.Triangles.push_back({aCorners[0], aCorners[2], aCorners[1]});
              theMesh.Triangles.push_back({aCorners[0], aCorners[3], aCorners[2]});
            }
          }
        }
        return;
      }
      const int aNbSeg = THE_NB_SEGMENTS;
      const double aPi = 3.14159265358979323846;
      if (aType == "Sphere")
      {
        const int aNbRings = aNbSeg / 2;
        for (int r = 0; r <= aNbRings; ++r)
        {
          const double aPhi = aPi * r / aNbRings; // from +Y down to -Y
          for (int s = 0; s <= aNbSeg; ++s)
          {
            const double aTheta = 2.0 * aPi * s / aNbSeg;
            const gp_XYZ aN(std::sin(aPhi) * std::sin(aTheta), std::cos(aPhi), std::sin(aPhi) * std::cos(aTheta));
            addNode(aN * thePrim.Radius, aN);
          }
        }
        for (int r = 0; r < aNbRings; ++r)
        {
          for (int s = 0; s < aNbSeg; ++s)
          {
            const int a = r * (aNbSeg + 1) + s, b = a + aNbSeg + 1;
            if (r > 0)
              theMesh.Triangles.push_back({a, b, a + 1});
            if (r < aNbRings - 1)
              theMesh.Triangles.push_back({a + 1, b, b + 1});
          }
        }
        return;
      }
      // Cone and Cylinder around Y, centred at the origin.
      const bool isCone = aType == "Cone";
      const double aHalfH = thePrim.Height * 0.5;
      const double aTopR = isCone ? 0.0 : thePrim.Radius;
      if (thePrim.HasSide)
      {
        const double aSlope = thePrim.Height > 0.0 ? (thePrim.Radius - aTopR) / thePrim.Height : 0.0;
        for (int s = 0; s <= aNbSeg; ++s)
        {
          const double aTheta = 2.0 * aPi * s / aNbSeg;
          const double aX = std::sin(aTheta), aZ = std::cos(aTheta);
          gp_XYZ aN(aX, aSlope, aZ);
          aN.Normalize();
          addNode(gp_XYZ(aX * thePrim.Radius, -aHalfH, aZ * thePrim.Radius), aN);
          addNode(gp_XYZ(aX * aTopR, aHalfH, aZ * aTopR), aN);
        }
        const int aBase = int(theMesh.Nodes.size()) - 2 * (aNbSeg + 1);
        for (int s = 0; s < aNbSeg; ++s)
        {
          const int a = aBase + 2 * s;
          theMesh.Triangles.push_back({a, a + 2, a + 1});
          if (!isCone)
            theMesh.Triangles.push_back({a + 1, a + 2, a + 3});
        }
      }
      auto addCap = [&](const double theY, const double theR, const bool theIsUp) {
        if (theR <= 0.0)
          return;
        const gp_XYZ aN(0.0, theIsUp ? 1.0 : -1.0, 0.0);
        const int aCentre = addNode(gp_XYZ(0.0, theY, 0.0), aN);
        for (int s = 0; s <= aNbSeg; ++s)
        {
          const double aTheta = 2.0 * aPi * s / aNbSeg;
          addNode(gp_XYZ(std::sin(aTheta) * theR, theY, std::cos(aTheta) * theR), aN);
        }
        for (int s = 0; s < aNbSeg; ++s)
        {
          if (theIsUp)
            theMesh.Triangles.push_back({aCentre, aCentre + 1 + s, aCentre + 2 + s});
          else
            theMesh.Triangles.push_back({aCentre, aCentre + 2 + s, aCentre + 1 + s});
        }
      };
      if (thePrim.HasBottom)
        addCap(-aHalfH, thePrim.Radius, false);
      if (thePrim.HasTop && !isCone)
        addCap(aHalfH, aTopR, true);
    }

  private:
    double myScale;
    VrmlData_DataMapOfShapeAppearance& myMap;
  };
}

VrmlData_Scene::VrmlData_Scene(const quorvane::handle<NCollection_BaseAllocator>&)
: myLinearScale(1.0),
  myStatus(VrmlData_StatusOK),
  myLineError(0),
  myInlineDepth(0)
{
}

VrmlData_Scene::~VrmlData_Scene() {}

void VrmlData_Scene::SetVrmlDir(const TCollection_ExtendedString& theDir)
{
  myVrmlDir = TCollection_AsciiString(theDir);
  // A trailing separator is kept by the callers' path tools; drop it.
  while (myVrmlDir.Length() > 1
         && (myVrmlDir.Value(myVrmlDir.Length()) == '/' || myVrmlDir.Value(myVrmlDir.Length()) == '\\'))
    myVrmlDir.Trunc(myVrmlDir.Length() - 1);
}

VrmlData_Scene& VrmlData_Scene::operator<<(std::istream& theInput)
{
  Standard_CLocaleSentry aLocaleSentry;
  std::string aText((std::istreambuf_iterator<char>(theInput)), std::istreambuf_iterator<char>());
  if (aText.empty())
  {
    myStatus = VrmlData_EmptyData;
    myLineError = 0;
    return *this;
  }
  VrmlData_Parser aParser(*this, aText);
  aParser.Parse();
  return *this;
}

void VrmlData_Scene::GetShape(TopoDS_Shape& theShape, VrmlData_DataMapOfShapeAppearance& theAppearances) const
{
  theShape.Nullify();
  ShapeBuilder aBuilder(myLinearScale, theAppearances);
  std::vector<TopoDS_Shape> aShapes;
  for (NCollection_Sequence<quorvane::handle<VrmlData_Node>>::Iterator aRoot(myRoots); aRoot.More(); aRoot.Next())
  {
    const TopoDS_Shape aShape = aBuilder.Build(aRoot.Value(), Affine(), 0);
    if (!aShape.IsNull())
      aShapes.push_back(aShape);
  }
  theShape = ShapeBuilder::compound(aShapes);
}

quorvane::handle<VrmlData_Node> VrmlData_Scene::FindNode(const TCollection_AsciiString& theName) const
{
  quorvane::handle<VrmlData_Node> aNode;
  myNamedNodes.Find(theName, aNode);
  return aNode;
}
