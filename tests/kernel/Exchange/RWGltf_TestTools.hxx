#ifndef RWGltf_TestTools_HeaderFile
#define RWGltf_TestTools_HeaderFile

#include "../Service/Service_TestTools.hxx"

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

//! Small glTF files made by the tests, and the sample files.
namespace RWGltf_TestTools
{
  //! The folder of the sample files.
  inline std::string SampleData()
  {
    return ZELVORA_SAMPLES;
  }

  //! Where the binary data of a generated file go.
  enum class Storage
  {
    DataUri, //!< base64 in the JSON
    File,    //!< a .bin file beside the .gltf
    Glb      //!< the binary chunk of a GLB
  };

  inline std::string Base64(const std::vector<uint8_t>& theData)
  {
    static const char THE_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string aText;
    for (size_t i = 0; i < theData.size(); i += 3)
    {
      const uint32_t aBits = (uint32_t(theData[i]) << 16) | (i + 1 < theData.size() ? uint32_t(theData[i + 1]) << 8 : 0)
                           | (i + 2 < theData.size() ? uint32_t(theData[i + 2]) : 0);
      aText += THE_ALPHABET[(aBits >> 18) & 63];
      aText += THE_ALPHABET[(aBits >> 12) & 63];
      aText += i + 1 < theData.size() ? THE_ALPHABET[(aBits >> 6) & 63] : '=';
      aText += i + 2 < theData.size() ? THE_ALPHABET[aBits & 63] : '=';
    }
    return aText;
  }

  //! Binary data of a generated file.
  struct BinData
  {
    std::vector<uint8_t> Bytes;

    template <class T>
    size_t Add(const std::vector<T>& theValues)
    {
      while (Bytes.size() % 4 != 0)
        Bytes.push_back(0);
      const size_t anOffset = Bytes.size();
      Bytes.resize(anOffset + theValues.size() * sizeof(T));
      std::memcpy(Bytes.data() + anOffset, theValues.data(), theValues.size() * sizeof(T));
      return anOffset;
    }
  };

  //! Writes theJson (an object without "buffers") with one buffer holding
  //! theBin, stored as theStorage, as theFolder/theName(.gltf|.glb); returns the path.
  inline std::string WriteModel(const std::string& theFolder, const std::string& theName, const std::string& theJson,
                                const std::vector<uint8_t>& theBin, const Storage theStorage)
  {
    std::string aBuffer = "\"buffers\":[{\"byteLength\":" + std::to_string(theBin.size());
    if (theStorage == Storage::DataUri)
      aBuffer += ",\"uri\":\"data:application/octet-stream;base64," + Base64(theBin) + "\"";
    else if (theStorage == Storage::File)
      aBuffer += ",\"uri\":\"" + theName + ".bin\"";
    aBuffer += "}],";
    std::string aJson = theJson;
    aJson.insert(aJson.find('{') + 1, aBuffer);
    const std::string aPath = theFolder + "/" + theName + (theStorage == Storage::Glb ? ".glb" : ".gltf");
    std::ofstream aFile(aPath, std::ios::binary);
    if (theStorage != Storage::Glb)
    {
      aFile << aJson;
      if (theStorage == Storage::File)
      {
        std::ofstream aBinFile(theFolder + "/" + theName + ".bin", std::ios::binary);
        aBinFile.write(reinterpret_cast<const char*>(theBin.data()), std::streamsize(theBin.size()));
      }
      return aPath;
    }
    while (aJson.size() % 4 != 0)
      aJson += ' ';
    std::vector<uint8_t> aBinPadded = theBin;
    while (aBinPadded.size() % 4 != 0)
      aBinPadded.push_back(0);
    const uint32_t aHeader[5] = {0x46546C67, 2, uint32_t(12 + 8 + aJson.size() + 8 + aBinPadded.size()),
                                 uint32_t(aJson.size()), 0x4E4F534A};
    aFile.write(reinterpret_cast<const char*>(aHeader), sizeof(aHeader));
    aFile << aJson;
    const uint32_t aChunk[2] = {uint32_t(aBinPadded.size()), 0x004E4942};
    aFile.write(reinterpret_cast<const char*>(aChunk), sizeof(aChunk));
    aFile.write(reinterpret_cast<const char*>(aBinPadded.data()), std::streamsize(aBinPadded.size()));
    return aPath;
  }

  //! A unit quad (two triangles) in the XY plane of the file with normals
  //! +Z and texture coordinates, as JSON and binary data; theNodeExtra is
  //! put into the node object (a transformation, a name), theIndices
  //! replaces the six indices.
  struct QuadModel
  {
    BinData Bin;
    std::string Json;

    explicit QuadModel(const std::string& theNodeExtra = "\"name\":\"quad node\"",
                       const std::vector<uint16_t>& theIndices = {0, 1, 2, 0, 2, 3},
                       const std::string& theMaterial = "{\"name\":\"red\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,0,0,1],\"metallicFactor\":0.25,\"roughnessFactor\":0.75}}")
    {
      const size_t aPos = Bin.Add(std::vector<float>{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
      const size_t aNorm = Bin.Add(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
      const size_t anUV = Bin.Add(std::vector<float>{0, 1, 1, 1, 1, 0, 0.25f, 0.1f});
      const size_t anInd = Bin.Add(theIndices);
      Json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"quad maker\",\"copyright\":\"nobody\"},"
             "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
             "\"nodes\":[{\"mesh\":0," + theNodeExtra + "}],"
             "\"meshes\":[{\"name\":\"quad\",\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,\"TEXCOORD_0\":2},"
             "\"indices\":3,\"material\":0}]}],"
             "\"materials\":[" + theMaterial + "],"
             "\"bufferViews\":["
             "{\"buffer\":0,\"byteOffset\":" + std::to_string(aPos) + ",\"byteLength\":48},"
             "{\"buffer\":0,\"byteOffset\":" + std::to_string(aNorm) + ",\"byteLength\":48},"
             "{\"buffer\":0,\"byteOffset\":" + std::to_string(anUV) + ",\"byteLength\":32},"
             "{\"buffer\":0,\"byteOffset\":" + std::to_string(anInd) + ",\"byteLength\":" + std::to_string(theIndices.size() * 2) + "}],"
             "\"accessors\":["
             "{\"bufferView\":0,\"componentType\":5126,\"count\":4,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
             "{\"bufferView\":1,\"componentType\":5126,\"count\":4,\"type\":\"VEC3\"},"
             "{\"bufferView\":2,\"componentType\":5126,\"count\":4,\"type\":\"VEC2\"},"
             "{\"bufferView\":3,\"componentType\":5123,\"count\":" + std::to_string(theIndices.size()) + ",\"type\":\"SCALAR\"}]}";
    }
  };

  //! Outcome of the Khronos validator on a file.
  struct Validation
  {
    bool IsAvailable = false; //!< node and the validator were found
    int ExitCode = -1;
    std::string Output;
  };

  //! Runs tests/tools/validate_gltf.js on thePaths (in one run of node).
  inline Validation Validate(const std::vector<std::string>& thePaths)
  {
    Validation aResult;
    if (std::system("command -v node > /dev/null 2>&1") != 0)
      return aResult;
    const std::string aScript = std::string(ZELVORA_TEST_DATA) + "/../tools/validate_gltf.js";
    std::string aCommand = "node '" + aScript + "'";
    for (const std::string& aPath : thePaths)
      aCommand += " '" + aPath + "'";
    aCommand += " 2>&1";
    FILE* aPipe = popen(aCommand.c_str(), "r");
    if (aPipe == nullptr)
      return aResult;
    char aLine[4096];
    while (std::fgets(aLine, sizeof(aLine), aPipe) != nullptr)
      aResult.Output += aLine;
    const int aStatus = pclose(aPipe);
    aResult.ExitCode = WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
    aResult.IsAvailable = aResult.ExitCode == 0 || aResult.ExitCode == 1;
    return aResult;
  }

  //! Runs tests/tools/validate_gltf.js on thePath.
  inline Validation Validate(const std::string& thePath)
  {
    return Validate(std::vector<std::string>{thePath});
  }
}

#endif
