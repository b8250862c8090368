#ifndef Resource_FormatType_HeaderFile
#define Resource_FormatType_HeaderFile

//! The 8-bit encodings Resource_Unicode converts from and to. Values 0 to 5
//! are the classic choices offered to users (and stored as integers in
//! settings); the code pages after them are the further encodings.
enum Resource_FormatType : int
{
  Resource_FormatType_SJIS = 0,         //!< Shift-JIS (Japanese), Windows code page 932
  Resource_FormatType_EUC = 1,          //!< EUC (Korean), EUC-KR
  Resource_FormatType_NoConversion = 2, //!< "ANSI": each byte is the character of the same number (ISO 8859-1)
  Resource_FormatType_GB = 3,           //!< GB2312 (simplified Chinese), read through its GBK superset
  Resource_FormatType_UTF8 = 4,         //!< UTF-8
  Resource_FormatType_SystemLocale = 5, //!< the encoding of the current C locale
  Resource_FormatType_CP1250 = 6,       //!< Windows Central European
  Resource_FormatType_CP1251 = 7,       //!< Windows Cyrillic
  Resource_FormatType_CP1252 = 8,       //!< Windows Western European
  Resource_FormatType_CP1253 = 9,       //!< Windows Greek
  Resource_FormatType_CP1254 = 10,      //!< Windows Turkish
  Resource_FormatType_CP1255 = 11,      //!< Windows Hebrew
  Resource_FormatType_CP1256 = 12,      //!< Windows Arabic
  Resource_FormatType_CP1257 = 13,      //!< Windows Baltic
  Resource_FormatType_CP1258 = 14,      //!< Windows Vietnamese
  Resource_FormatType_iso8859_1 = 15,   //!< ISO 8859-1 Western European
  Resource_FormatType_iso8859_2 = 16,   //!< ISO 8859-2 Central European
  Resource_FormatType_iso8859_3 = 17,   //!< ISO 8859-3 South European
  Resource_FormatType_iso8859_4 = 18,   //!< ISO 8859-4 North European
  Resource_FormatType_iso8859_5 = 19,   //!< ISO 8859-5 Cyrillic
  Resource_FormatType_iso8859_6 = 20,   //!< ISO 8859-6 Arabic
  Resource_FormatType_iso8859_7 = 21,   //!< ISO 8859-7 Greek
  Resource_FormatType_iso8859_8 = 22,   //!< ISO 8859-8 Hebrew
  Resource_FormatType_iso8859_9 = 23,   //!< ISO 8859-9 Turkish
  Resource_FormatType_GBK = 24,         //!< GBK (simplified Chinese), Windows code page 936
  Resource_FormatType_Big5 = 25,        //!< Big5 (traditional Chinese), Windows code page 950

  // Short names of the classic values.
  Resource_SJIS = Resource_FormatType_SJIS,
  Resource_EUC = Resource_FormatType_EUC,
  Resource_ANSI = Resource_FormatType_NoConversion,
  Resource_GB = Resource_FormatType_GB,
  Resource_UTF8 = Resource_FormatType_UTF8,
  Resource_SystemLocale = Resource_FormatType_SystemLocale
};

#endif
