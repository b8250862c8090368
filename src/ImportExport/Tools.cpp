#include <Tools.h>

#include <FileTools.h>

#include <Message.hxx>
#include <OSD_File.hxx>
#include <OSD_Path.hxx>
#include <OSD_TextFile.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
  constexpr uint32_t I = FileFormatFlags_Import, E = FileFormatFlags_Export, B = FileFormatFlags_BRep,
                     M = FileFormatFlags_Mesh, IMG = FileFormatFlags_Image, LOG = FileFormatFlags_Log,
                     PC = FileFormatFlags_PointCloud, VOL = FileFormatFlags_Volume,
                     NLU = FileFormatFlags_NoLengthUnit;
}

const Tools::NamedFormat Tools::THE_NAMED_FORMATS[FileFormat_NB] = {
  { "UNKNOWN", FileFormat_UNKNOWN, 0 },
  { "BREP", FileFormat_BREP, I | E | B | M | NLU },
  { "BinBREP", FileFormat_BinBREP, I | E | B | M | NLU },
  { "STEP", FileFormat_STEP, I | E | B },
  { "IGES", FileFormat_IGES, I | E | B },
  { "XBF", FileFormat_XBF, I | E | B | M | NLU },
  { "XmlXCAF", FileFormat_XmlXCAF, I | E | B | NLU },
  { "DXF", FileFormat_DXF, I | B },
  { "XT", FileFormat_XT, I | B },
  { "ACIS", FileFormat_ACIS, I | B },
  { "BinACIS", FileFormat_BinACIS, I | B },
  { "PLY", FileFormat_PLY, I | E | M | NLU },
  { "STL", FileFormat_STL, I | E | M | NLU },
  { "OBJ", FileFormat_OBJ, I | E | M | NLU },
  { "OFF", FileFormat_OFF, I | E | M | NLU },
  { "glTF", FileFormat_glTF, I | E | M },
  { "glb", FileFormat_glb, I | E | M },
  { "FBX", FileFormat_FBX, I | M },
  { "JT", FileFormat_JT, I | M },
  { "MSH", FileFormat_MSH, I | E | M | NLU },
  { "WRL", FileFormat_WRL, I | E | M },
  { "BLEND", FileFormat_BLEND, I | M },
  { "3DS", FileFormat_3DS, I | M | NLU },
  { "3MF", FileFormat_3MF, I | M },
  { "AC3D", FileFormat_AC3D, I | M | NLU },
  { "AMF", FileFormat_AMF, I | M },
  { "ASE", FileFormat_ASE, I | M | NLU },
  { "COLLADA", FileFormat_COLLADA, I | M },
  { "X3D", FileFormat_X3D, I | M | NLU },
  { "RHINO", FileFormat_RHINO, I | M },
  { "IFC", FileFormat_IFC, I | M },
  { "PSL", FileFormat_PSL, PC | NLU },
  { "PTS", FileFormat_PTS, I | PC },
  { "PTX", FileFormat_PTX, PC | NLU },
  { "E57", FileFormat_E57, PC | NLU },
  { "PLYPNT", FileFormat_PLYPNT, PC | NLU },
  { "KOLJSON", FileFormat_KOLJSON, PC | NLU },
  { "REK", FileFormat_REK, VOL },
  { "VDRNJSON", FileFormat_VDRNJSON, VOL | NLU },
  { "DCM", FileFormat_DCM, B | NLU },
  { "CGR", FileFormat_CGR, B | NLU },
  { "CADDS", FileFormat_CADDS, B | NLU },
  { "CATIAV4", FileFormat_CATIAV4, B },
  { "CATIAV5", FileFormat_CATIAV5, B },
  { "CATIAV6", FileFormat_CATIAV6, B },
  { "CEREC_SIRONA", FileFormat_CEREC_SIRONA, B | NLU },
  { "DWG", FileFormat_DWG, B },
  { "IDEAS", FileFormat_IDEAS, B },
  { "INVENTOR", FileFormat_INVENTOR, B },
  { "PLMXML", FileFormat_PLMXML, B },
  { "PROE", FileFormat_PROE, B },
  { "PROCERA", FileFormat_PROCERA, B },
  { "ROBFACE", FileFormat_ROBFACE, B },
  { "SOLID_EDGE", FileFormat_SOLID_EDGE, B },
  { "SOLIDWORKS", FileFormat_SOLIDWORKS, B },
  { "UGNX", FileFormat_UGNX, B },
  { "VDAFS", FileFormat_VDAFS, B },
  // 57 is a gap: its row has an empty name so that no look-up finds it.
  { "", FileFormat(57), 0 },
  { "PNG", FileFormat_PNG, E | IMG },
  { "JPEG", FileFormat_JPEG, E | IMG },
  { "LOG", FileFormat_LOG, E | LOG },
  { "FOLDER", FileFormat_FOLDER, I },
};

namespace
{
  struct ExtensionRule
  {
    const char* Extension;
    FileFormat Format;
  };

  // Before the json markers: the common mesh and scene formats.
  const ExtensionRule THE_EXT_FIRST[] = {
    { "brep", FileFormat_BREP }, { "rle", FileFormat_BREP },   { "ply", FileFormat_PLY },
    { "stl", FileFormat_STL },   { "stla", FileFormat_STL },   { "stlb", FileFormat_STL },
    { "obj", FileFormat_OBJ },   { "off", FileFormat_OFF },    { "gltf", FileFormat_glTF },
    { "glb", FileFormat_glb },   { "fbx", FileFormat_FBX },    { "jt", FileFormat_JT },
    { "msh", FileFormat_MSH },   { "wrl", FileFormat_WRL },    { "blend", FileFormat_BLEND },
    { "3ds", FileFormat_3DS },   { "3mf", FileFormat_3MF },    { "ac", FileFormat_AC3D },
    { "amf", FileFormat_AMF },   { "ase", FileFormat_ASE },    { "dae", FileFormat_COLLADA },
    { "x3d", FileFormat_X3D },
  };

  // After the json markers: point clouds, volumes and the CAD formats.
  const ExtensionRule THE_EXT_LAST[] = {
    { "psl", FileFormat_PSL },
    { "pts", FileFormat_PTS },
    { "ptx", FileFormat_PTX },
    { "e57", FileFormat_E57 },
    { "rek", FileFormat_REK },
    { "step", FileFormat_STEP },
    { "stp", FileFormat_STEP },
    { "stpz", FileFormat_STEP },
    { "stpx", FileFormat_STEP },
    { "stpxz", FileFormat_STEP },
    { "xbf", FileFormat_XBF },
    { "xml", FileFormat_XmlXCAF },
    { "dxf", FileFormat_DXF },
    { "x_t", FileFormat_XT },
    { "xt", FileFormat_XT },
    { "x_b", FileFormat_XT },
    { "xb", FileFormat_XT },
    { "xmt_txt", FileFormat_XT },
    { "xmt_bin", FileFormat_XT },
    { "igs", FileFormat_IGES },
    { "iges", FileFormat_IGES },
    { "dcm", FileFormat_DCM },
    { "sat", FileFormat_ACIS },
    { "asat", FileFormat_ACIS },
    { "sab", FileFormat_BinACIS },
    { "asab", FileFormat_BinACIS },
    { "cgr", FileFormat_CGR },
    { "_pd", FileFormat_CADDS },
    { "model", FileFormat_CATIAV4 },
    { "dlv", FileFormat_CATIAV4 },
    { "dlv3", FileFormat_CATIAV4 },
    { "exp", FileFormat_CATIAV4 },
    { "session", FileFormat_CATIAV4 },
    { "catdrawing", FileFormat_CATIAV5 },
    { "catpart", FileFormat_CATIAV5 },
    { "catproduct", FileFormat_CATIAV5 },
    { "3dxml", FileFormat_CATIAV6 },
    { "sdt", FileFormat_CEREC_SIRONA },
    { "cdt", FileFormat_CEREC_SIRONA },
    { "idt", FileFormat_CEREC_SIRONA },
    { "dwg", FileFormat_DWG },
    { "arc", FileFormat_IDEAS },
    { "ifc", FileFormat_IFC },
    { "ifcxml", FileFormat_IFC },
    { "ipt", FileFormat_INVENTOR },
    { "iam", FileFormat_INVENTOR },
    { "plmxml", FileFormat_PLMXML },
    { "drw", FileFormat_PROE },
    { "xpr", FileFormat_PROE },
    { "xas", FileFormat_PROE },
    { "c3s", FileFormat_PROCERA },
    { "3dm", FileFormat_RHINO },
    { "rf", FileFormat_ROBFACE },
    { "dft", FileFormat_SOLID_EDGE },
    { "par", FileFormat_SOLID_EDGE },
    { "psm", FileFormat_SOLID_EDGE },
    { "asm", FileFormat_SOLID_EDGE },
    { "slddrw", FileFormat_SOLIDWORKS },
    { "sldprt", FileFormat_SOLIDWORKS },
    { "sldasm", FileFormat_SOLIDWORKS },
    { "prt", FileFormat_UGNX },
    { "vda", FileFormat_VDAFS },
  };

  template <size_t N>
  bool findExtension(const ExtensionRule (&theRules)[N], const TCollection_AsciiString& theExt, FileFormat& theFormat)
  {
    for (const ExtensionRule& aRule : theRules)
    {
      if (theExt.IsEqual(aRule.Extension))
      {
        theFormat = aRule.Format;
        return true;
      }
    }
    return false;
  }

  bool pathExists(const TCollection_AsciiString& thePath)
  {
    OSD_File aFile{ OSD_Path(thePath) };
    return aFile.Exists();
  }

  //! KOLJSON or VDRNJSON by the marker files beside a json file; UNKNOWN without.
  FileFormat jsonFormat(const TCollection_AsciiString& thePath)
  {
    TCollection_AsciiString aFolder, aFile;
    FileTools::GetFolderAndFile(thePath, aFolder, aFile);
    if (pathExists(aFolder + "data/r/r.qrv"))
    {
      return FileFormat_KOLJSON;
    }
    if (pathExists(aFolder + "data/r/r.vol"))
    {
      return FileFormat_VDRNJSON;
    }
    return FileFormat_UNKNOWN;
  }

  const size_t THE_PROBE_SIZE = 2048;

  //! Whether the attributes text of a start tag holds theName="theValue" (either quote, blanks around "=").
  bool hasXmlAttribute(const std::string& theAttrs, const char* theName, const char* theValue)
  {
    size_t aPos = 0;
    const auto skipBlanks = [&]() {
      while (aPos < theAttrs.size() && std::isspace((unsigned char)theAttrs[aPos]))
        ++aPos;
    };
    for (;;)
    {
      skipBlanks();
      const size_t aNameStart = aPos;
      while (aPos < theAttrs.size() && theAttrs[aPos] != '=' && !std::isspace((unsigned char)theAttrs[aPos]))
        ++aPos;
      const std::string aName = theAttrs.substr(aNameStart, aPos - aNameStart);
      skipBlanks();
      if (aName.empty() || aPos >= theAttrs.size() || theAttrs[aPos] != '=')
        return false;
      ++aPos;
      skipBlanks();
      if (aPos >= theAttrs.size() || (theAttrs[aPos] != '"' && theAttrs[aPos] != '\''))
        return false;
      const size_t aClose = theAttrs.find(theAttrs[aPos], aPos + 1);
      if (aClose == std::string::npos)
        return false;
      if (aName == theName && theAttrs.compare(aPos + 1, aClose - aPos - 1, theValue) == 0)
        return true;
      aPos = aClose + 1;
    }
  }


  //! A read position in the first bytes of an XML document.
  struct XmlCursor
  {
    XmlCursor(const char* theBegin, const size_t theSize)
    : Pos(theBegin),
      End(theBegin + theSize)
    {
    }

    bool AtEnd() const { return Pos >= End; }

    void SkipBlanks()
    {
      while (Pos < End && (*Pos == ' ' || *Pos == '\t' || *Pos == '\r' || *Pos == '\n'))
        ++Pos;
    }

    bool StartsWith(const char* theSign) const
    {
      const size_t aLen = std::strlen(theSign);
      return size_t(End - Pos) >= aLen && std::memcmp(Pos, theSign, aLen) == 0;
    }

    //! theKeyword followed by white space.
    bool StartsWithKeyword(const char* theKeyword) const
    {
      const size_t aLen = std::strlen(theKeyword);
      return StartsWith(theKeyword) && Pos + aLen < End && std::isspace((unsigned char)Pos[aLen]);
    }

    //! A start tag: "<" and a letter or "_".
    bool StartsWithTag() const
    {
      return StartsWith("<") && Pos + 1 < End && (std::isalpha((unsigned char)Pos[1]) || Pos[1] == '_');
    }

    //! Moves past the next theSign; false when the bytes end before it.
    bool SkipPast(const char* theSign)
    {
      const size_t aLen = std::strlen(theSign);
      for (; size_t(End - Pos) >= aLen; ++Pos)
      {
        if (std::memcmp(Pos, theSign, aLen) == 0)
        {
          Pos += aLen;
          return true;
        }
      }
      return false;
    }

    static bool IsNameChar(const char theChar)
    {
      return std::isalnum((unsigned char)theChar) || theChar == '_' || theChar == ':' || theChar == '-'
          || theChar == '.' || (unsigned char)theChar >= 0x80;
    }

    //! Moves past an XML declaration when one comes; false when it is not
    //! well formed: version, then optional encoding and standalone, each
    //! name="value" or name='value'.
    bool SkipDeclaration()
    {
      if (!StartsWithKeyword("<?xml"))
        return true;
      Pos += 5;
      bool hasVersion = false;
      for (;;)
      {
        SkipBlanks();
        if (StartsWith("?>"))
        {
          Pos += 2;
          break;
        }
        const char* aName = Pos;
        while (Pos < End && std::isalpha((unsigned char)*Pos))
          ++Pos;
        const std::string anAttr(aName, Pos);
        if (anAttr != "version" && anAttr != "encoding" && anAttr != "standalone")
          return false;
        hasVersion = hasVersion || anAttr == "version";
        SkipBlanks();
        if (Pos >= End || *Pos != '=')
          return false;
        ++Pos;
        SkipBlanks();
        if (Pos >= End || (*Pos != '"' && *Pos != '\''))
          return false;
        const char aQuote = *Pos++;
        const char* aValue = Pos;
        while (Pos < End && *Pos != aQuote && *Pos != '<' && *Pos != '>')
          ++Pos;
        if (Pos >= End || *Pos != aQuote || Pos == aValue)
          return false;
        ++Pos;
      }
      return hasVersion;
    }

    //! Moves past a document type declaration, giving the root it names;
    //! false when the bytes end inside it.
    bool SkipDoctype(std::string& theRoot)
    {
      Pos += 9;
      SkipBlanks();
      const char* aName = Pos;
      while (Pos < End && IsNameChar(*Pos))
        ++Pos;
      theRoot.assign(aName, Pos);
      // To the closing '>', past quoted identifiers and an internal subset.
      int aDepth = 0;
      char aQuote = 0;
      for (; Pos < End; ++Pos)
      {
        if (aQuote != 0)
        {
          if (*Pos == aQuote)
            aQuote = 0;
        }
        else if (*Pos == '"' || *Pos == '\'')
          aQuote = *Pos;
        else if (*Pos == '[')
          ++aDepth;
        else if (*Pos == ']')
          --aDepth;
        else if (*Pos == '>' && aDepth <= 0)
          break;
      }
      if (Pos >= End)
        return false;
      ++Pos;
      return true;
    }

    //! The name of the start tag here (its namespace prefix dropped) and the
    //! rest of the tag read so far.
    std::string ReadRootTag(std::string& theAttrs)
    {
      ++Pos;
      const char* aName = Pos;
      while (Pos < End && IsNameChar(*Pos))
        ++Pos;
      std::string aRoot(aName, Pos);
      const char* anAttrs = Pos;
      while (Pos < End && *Pos != '>')
        ++Pos;
      theAttrs.assign(anAttrs, Pos);
      const size_t aColon = aRoot.rfind(':');
      return aColon == std::string::npos ? aRoot : aRoot.substr(aColon + 1);
    }

    const char* Pos;
    const char* End;
  };

  //! The first bytes of a file, zero-padded, with the tests of content detection.
  struct ProbeBuffer
  {
    unsigned char Data[THE_PROBE_SIZE + 1] = {}; // one zero past the end ends every search
    size_t NbRead = 0;

    bool StartsWith(const char* theSign, size_t theOffset = 0) const
    {
      const size_t aLen = std::strlen(theSign);
      return theOffset + aLen <= THE_PROBE_SIZE && std::memcmp(Data + theOffset, theSign, aLen) == 0;
    }

    //! Searches the bytes read up to the first zero byte.
    bool Contains(const char* theSign) const
    {
      return std::strstr(reinterpret_cast<const char*>(Data), theSign) != nullptr;
    }

    //! Whether theSign comes first once white space and "#" comment lines are passed.
    bool StartsWithPastComments(const char* theSign) const
    {
      size_t aPos = 0;
      for (;;)
      {
        while (aPos < NbRead && IsSpace(aPos))
          ++aPos;
        if (aPos >= NbRead || Data[aPos] != '#')
          break;
        while (aPos < NbRead && Data[aPos] != '\n' && Data[aPos] != '\r')
          ++aPos;
      }
      return StartsWith(theSign, aPos);
    }

    bool IsSpace(size_t thePos) const
    {
      const unsigned char aChar = Data[thePos];
      return aChar == ' ' || (aChar >= 9 && aChar <= 13);
    }

    bool IsAllText() const
    {
      for (size_t aByteIter = 0; aByteIter < NbRead; ++aByteIter)
      {
        const unsigned char aChar = Data[aByteIter];
        if (!((aChar >= 9 && aChar <= 13) || (aChar >= 32 && aChar <= 126) || aChar >= 128))
        {
          return false;
        }
      }
      return true;
    }

    //! Replaces UTF-16 text by its UTF-8 form, so that the tests below see
    //! the characters: after a byte-order mark, or without one for XML, which
    //! begins with "<?" (a UTF-8 byte-order mark is left to the tests).
    void DecodeUtf16()
    {
      const char* aData = reinterpret_cast<const char*>(Data);
      OSD_TextEncoding anEncoding = OSD_TextFile::Encoding(aData, NbRead);
      size_t aStart = 2;
      if (anEncoding == OSD_TextEncoding_Plain && NbRead >= 4)
      {
        aStart = 0;
        if (std::memcmp(aData, "<\0?\0", 4) == 0)
          anEncoding = OSD_TextEncoding_Utf16LE;
        else if (std::memcmp(aData, "\0<\0?", 4) == 0)
          anEncoding = OSD_TextEncoding_Utf16BE;
      }
      if (anEncoding == OSD_TextEncoding_Plain)
        return;
      std::string aText;
      if (!OSD_TextFile::ToUtf8(aData + aStart, NbRead - aStart, anEncoding == OSD_TextEncoding_Utf16BE, aText, true,
                                false))
      {
        return;
      }
      NbRead = std::min(aText.size(), THE_PROBE_SIZE);
      std::memset(Data, 0, sizeof(Data));
      std::memcpy(Data, aText.data(), NbRead);
    }

    //! The name of the root element of an XML document (a namespace prefix
    //! dropped), found past a byte-order mark, white space, any well-formed
    //! XML declaration, comments, processing instructions and a document type
    //! declaration; empty when the bytes read are no such start of XML.
    //! theRootAttrs receives the rest of the root's start tag read so far.
    std::string XmlRootElement(std::string& theRootAttrs) const
    {
      XmlCursor aCursor(reinterpret_cast<const char*>(Data), NbRead);
      if (aCursor.StartsWith("\xEF\xBB\xBF"))
        aCursor.Pos += 3;
      if (!aCursor.SkipDeclaration())
        return std::string();

      std::string aDoctypeRoot;
      bool isCut = false; // a comment, instruction or document type goes on past the bytes read
      for (;;)
      {
        aCursor.SkipBlanks();
        if (aCursor.AtEnd())
          break;
        if (aCursor.StartsWith("<!--") || aCursor.StartsWith("<?"))
        {
          if (!aCursor.SkipPast(aCursor.StartsWith("<!--") ? "-->" : "?>"))
          {
            isCut = true;
            break;
          }
        }
        else if (aCursor.StartsWithKeyword("<!DOCTYPE"))
        {
          if (!aCursor.SkipDoctype(aDoctypeRoot))
          {
            isCut = true;
            break;
          }
        }
        else if (aCursor.StartsWithTag())
        {
          return aCursor.ReadRootTag(theRootAttrs);
        }
        else
        {
          return std::string();
        }
      }
      // The root lies past the bytes read: the document type names it, unless
      // what was cut short is all the file holds.
      theRootAttrs.clear();
      return !isCut || NbRead == THE_PROBE_SIZE ? aDoctypeRoot : std::string();
    }

    //! The Parasolid transmit-file banner, both line ends alike.
    bool IsParasolid() const
    {
      static const char THE_LINE1[] = "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************";
      static const char THE_LINE2[] = "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************";
      static_assert(sizeof(THE_LINE1) == 81 && sizeof(THE_LINE2) == 81, "banner lines are 80 characters");
      for (const char* anEol : { "\r\n", "\n" })
      {
        const std::string aBanner = std::string(THE_LINE1) + anEol + THE_LINE2 + anEol + "**PART1;";
        if (StartsWith(aBanner.c_str()))
        {
          return true;
        }
      }
      return false;
    }

    //! The IGES start-section flag in column 73 with sequence number 1.
    bool IsIges() const
    {
      if (Data[72] != 'S')
      {
        return false;
      }
      size_t aPos = 73;
      while (aPos < 80 && (Data[aPos] == ' ' || Data[aPos] == '0'))
      {
        ++aPos;
      }
      const unsigned char aNext = Data[aPos + 1];
      return Data[aPos] == '1' && !std::isalnum(aNext);
    }

    bool IsJt() const
    {
      if (!StartsWith("Version "))
      {
        return false;
      }
      return StartsWith("JT", 12) || StartsWith("JT", 13);
    }
  };
}

const Tools::NamedFormat& Tools::NamedFormatOf(int theFormat)
{
  if (theFormat < 0 || theFormat >= FileFormat_NB)
  {
    return THE_NAMED_FORMATS[FileFormat_UNKNOWN];
  }
  return THE_NAMED_FORMATS[theFormat];
}

FileFormat Tools::FormatFromName(const char* theName)
{
  if (theName == nullptr || *theName == '\0')
  {
    return FileFormat_UNKNOWN;
  }
  for (const NamedFormat& aRow : THE_NAMED_FORMATS)
  {
    if (std::strcmp(aRow.Name, theName) == 0)
    {
      return aRow.Format;
    }
  }
  return FileFormat_UNKNOWN;
}

FileFormat Tools::FormatFromFileExtension(const TCollection_AsciiString& thePath)
{
  // Callers rely on detection never throwing, whatever the path holds.
  try
  {
    return formatFromExtension(thePath);
  }
  catch (const Standard_Failure&)
  {
    return FileFormat_UNKNOWN;
  }
}

FileFormat Tools::FormatFromFileContent(const TCollection_AsciiString& thePath)
{
  try
  {
    return formatFromContent(thePath);
  }
  catch (const Standard_Failure&)
  {
    return FileFormat_UNKNOWN;
  }
}

FileFormat Tools::formatFromExtension(const TCollection_AsciiString& thePath)
{
  TCollection_AsciiString aName, anExt;
  FileTools::GetFileNameAndExtension(thePath, aName, anExt);
  if (anExt.IsEmpty())
  {
    return FileFormat_UNKNOWN;
  }

  FileFormat aFormat = FileFormat_UNKNOWN;
  if (findExtension(THE_EXT_FIRST, anExt, aFormat))
  {
    return aFormat;
  }
  if (anExt.IsEqual("json"))
  {
    return jsonFormat(thePath);
  }
  if (findExtension(THE_EXT_LAST, anExt, aFormat))
  {
    return aFormat;
  }
  return FileFormat_UNKNOWN;
}

namespace
{
  //! The format the first bytes show by a sign of their own (some with the
  //! extension to confirm it); UNKNOWN when none.
  FileFormat formatFromSigns(const ProbeBuffer& theBuf, const TCollection_AsciiString& theExt)
  {
    if (theBuf.StartsWith("ISO-10303-21") && theBuf.Contains("FILE_SCHEMA"))
    {
      return theBuf.Contains("'IFC") ? FileFormat_IFC : FileFormat_STEP;
    }
    if (theBuf.StartsWith("ply") && theBuf.IsSpace(3))
    {
      return FileFormat_PLY;
    }
    if ((theBuf.StartsWith("solid") || theBuf.StartsWith("SOLID")) && theBuf.IsSpace(5))
    {
      return FileFormat_STL;
    }
    if (theBuf.StartsWith("OFF"))
    {
      return FileFormat_OFF;
    }
    // Blank and comment lines before the keyword, as OFF files of other tools have.
    if (theExt.IsEqual("off") && theBuf.StartsWithPastComments("OFF"))
    {
      return FileFormat_OFF;
    }
    if (theBuf.StartsWith("glTF"))
    {
      return FileFormat_glb;
    }
    if (theBuf.IsJt())
    {
      return FileFormat_JT;
    }
    if ((theBuf.StartsWith("Version 8.0") || theBuf.StartsWith("Version 8.1")) && theExt.IsEqual("jt"))
    {
      return FileFormat_JT;
    }
    if (theBuf.StartsWith("$MeshFormat"))
    {
      return FileFormat_MSH;
    }
    if (theBuf.StartsWith("#VRML V2.0"))
    {
      return FileFormat_WRL;
    }
    if (theBuf.StartsWith("Kaydara FBX Binary"))
    {
      return FileFormat_FBX;
    }
    if (theBuf.StartsWith("BLENDER_v") || theBuf.StartsWith("BLENDER-v"))
    {
      return FileFormat_BLEND;
    }
    // Blender saves compressed files with gzip under the same extension.
    if (theBuf.StartsWith("\x1F\x8B") && theExt.IsEqual("blend"))
    {
      return FileFormat_BLEND;
    }
    if (theBuf.StartsWith("MM") && theExt.IsEqual("3ds"))
    {
      return FileFormat_3DS;
    }
    if ((theBuf.StartsWith("AC3Db") || theBuf.StartsWith("\xEF\xBB\xBF" "AC3Db")) && theExt.IsEqual("ac"))
    {
      return FileFormat_AC3D;
    }
    if (theBuf.StartsWith("*3DSMAX_ASCIIEXPORT"))
    {
      return FileFormat_ASE;
    }
    if (theBuf.StartsWith("BINFILE") && theExt.IsEqual("xbf"))
    {
      return FileFormat_XBF;
    }
    return FileFormat_UNKNOWN;
  }

  //! The format of an XML root element, or of a banner or sign that can only
  //! be told after the XML test; UNKNOWN when none.
  FileFormat formatFromXmlAndBanners(const ProbeBuffer& theBuf, const TCollection_AsciiString& theExt)
  {
    std::string aRootAttrs;
    const std::string aRoot = theBuf.XmlRootElement(aRootAttrs);
    if (aRoot == "document" && hasXmlAttribute(aRootAttrs, "format", "XmlXCAF"))
    {
      return FileFormat_XmlXCAF;
    }
    if (aRoot == "amf")
    {
      return FileFormat_AMF;
    }
    if (aRoot == "COLLADA")
    {
      return FileFormat_COLLADA;
    }
    if (aRoot == "X3D")
    {
      return FileFormat_X3D;
    }
    if (theBuf.StartsWith("3D Geometry File Format") && theExt.IsEqual("3dm"))
    {
      return FileFormat_RHINO;
    }
    if (theBuf.IsParasolid())
    {
      return FileFormat_XT;
    }
    if (theBuf.StartsWith("DBRep_DrawableShape") || theBuf.StartsWith("Quorvane Topology V1"))
    {
      return FileFormat_BREP;
    }
    if (theBuf.StartsWith("\nQuorvane Topology V3"))
    {
      return FileFormat_BinBREP;
    }
    if (theBuf.StartsWith("V5_CFV2"))
    {
      return FileFormat_CATIAV5;
    }
    if (theBuf.Contains("FBXHeaderExtension:") && theBuf.Contains("FBXHeaderVersion:"))
    {
      return FileFormat_FBX;
    }
    if (theBuf.IsIges())
    {
      return FileFormat_IGES;
    }

    return FileFormat_UNKNOWN;
  }

  //! The format of the extension for files that carry no sign, when the
  //! first bytes fit it (text for the text formats); UNKNOWN when none.
  FileFormat formatFromExtensionAndBytes(const ProbeBuffer& theBuf, const TCollection_AsciiString& theExt,
                                         const TCollection_AsciiString& thePath)
  {
    const bool isText = theBuf.IsAllText();
    if (theExt.IsEqual("gltf") && isText)
    {
      return FileFormat_glTF;
    }
    if (theExt.IsEqual("stl") || theExt.IsEqual("stlb"))
    {
      return FileFormat_STL;
    }
    if (theExt.IsEqual("obj") && isText)
    {
      return FileFormat_OBJ;
    }
    if (theExt.IsEqual("dxf") && isText)
    {
      return FileFormat_DXF;
    }
    if ((theExt.IsEqual("sat") || theExt.IsEqual("asat")) && isText)
    {
      return FileFormat_ACIS;
    }
    if (theExt.IsEqual("sab") && theBuf.StartsWith("ACIS BinaryFile"))
    {
      return FileFormat_BinACIS;
    }
    if (theExt.IsEqual("psl") && theBuf.StartsWith("PSLF"))
    {
      return FileFormat_PSL;
    }
    if (theExt.IsEqual("pts") && isText)
    {
      return FileFormat_PTS;
    }
    if (theExt.IsEqual("ptx"))
    {
      return FileFormat_PTX;
    }
    if (theExt.IsEqual("e57") && theBuf.StartsWith("ASTM-E57"))
    {
      return FileFormat_E57;
    }
    if (theExt.IsEqual("json") && isText)
    {
      return jsonFormat(thePath);
    }
    if (theExt.IsEqual("rek"))
    {
      return FileFormat_REK;
    }
    if (theExt.IsEqual("3mf"))
    {
      return FileFormat_3MF;
    }
    return FileFormat_UNKNOWN;
  }
}

FileFormat Tools::formatFromContent(const TCollection_AsciiString& thePath)
{
  TCollection_AsciiString aName, anExt;
  FileTools::GetFileNameAndExtension(thePath, aName, anExt);

  // fopen succeeds on a folder on Linux, so a folder is told apart first.
  OSD_File aNode{ OSD_Path(thePath) };
  const OSD_KindFile aKind = aNode.KindOfFile();
  if (aKind == OSD_DIRECTORY)
  {
    return FileFormat_FOLDER;
  }
  // Opening a pipe waits for a writer, and a device may never end: neither is a model file.
  if (aKind == OSD_SOCKET)
  {
    Message::DefaultMessenger()->Send("The file cannot be opened", Message_Fail);
    return FileFormat_UNKNOWN;
  }

  ProbeBuffer aBuf;
  {
    FILE* aFile = std::fopen(thePath.ToCString(), "rb");
    if (aFile == nullptr)
    {
      Message::DefaultMessenger()->Send("The file cannot be opened", Message_Fail);
      return FileFormat_UNKNOWN;
    }
    aBuf.NbRead = std::fread(aBuf.Data, 1, THE_PROBE_SIZE, aFile);
    std::fclose(aFile);
  }
  aBuf.DecodeUtf16();

  FileFormat aFormat = formatFromSigns(aBuf, anExt);
  if (aFormat == FileFormat_UNKNOWN)
  {
    aFormat = formatFromXmlAndBanners(aBuf, anExt);
  }
  if (aFormat == FileFormat_UNKNOWN)
  {
    aFormat = formatFromExtensionAndBytes(aBuf, anExt, thePath);
  }
  return aFormat;
}

void Tools::SplitLines(const TCollection_AsciiString& theText, NCollection_IndexedMap<TCollection_AsciiString>& theLines)
{
  const int aLen = theText.Length();
  const char* aData = theText.ToCString();
  int aStart = 0;
  for (int aPos = 0; aPos < aLen; ++aPos)
  {
    const char aChar = aData[aPos];
    if (aChar != '\n' && aChar != '\r')
    {
      continue;
    }
    if (aPos > aStart)
    {
      TCollection_AsciiString aLine(aData + aStart, aPos - aStart);
      aLine.RightAdjust();
      theLines.Add(aLine);
    }
    if (aChar == '\r' && aPos + 1 < aLen && aData[aPos + 1] == '\n')
    {
      ++aPos;
    }
    aStart = aPos + 1;
  }
  if (aStart < aLen)
  {
    TCollection_AsciiString aLine(aData + aStart, aLen - aStart);
    aLine.RightAdjust();
    theLines.Add(aLine);
  }
}
