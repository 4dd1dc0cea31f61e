#pragma once

#include <rapidjson/document.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What the node tree of one frame shows, read from the program's "--dump-tree" file. A class
// name matches the node's class itself or its last part after "::".
class TreeDump {
public:
    static constexpr int ANY_TAG = -2;

    explicit TreeDump(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        document.Parse(text.str().c_str());
    }

    bool loaded() const { return !document.HasParseError() && document.IsObject() && document.HasMember("scene"); }
    // The dumped scene's node; only when loaded.
    const rapidjson::Value& scene() const { return document["scene"]; }
    std::string sceneClass() const { return loaded() ? document["scene"]["class"].GetString() : ""; }

    // The first shown node of the class (with the tag, unless any), searched depth first; a
    // node counts as shown when it and all its parents are visible.
    const rapidjson::Value* find(const std::string& className, int tag = ANY_TAG) const
    {
        return loaded() ? findIn(document["scene"], className, tag) : nullptr;
    }
    bool shows(const std::string& className, int tag = ANY_TAG) const { return find(className, tag) != nullptr; }
    // The first shown node of the class under a node of this tree (the node itself included).
    static const rapidjson::Value* findUnder(const rapidjson::Value& node, const std::string& className)
    {
        return findIn(node, className, ANY_TAG);
    }

    // The tags of a shown node's shown children.
    std::vector<int> childTags(const std::string& className) const
    {
        std::vector<int> tags;
        if (const rapidjson::Value* node = find(className)) {
            for (const auto& child : (*node)["children"].GetArray()) {
                if (child["visible"].GetBool()) {
                    tags.push_back(child["tag"].GetInt());
                }
            }
        }
        return tags;
    }

    // How many children of the class a shown node of the parent class has.
    std::size_t childrenOf(const std::string& parentClass, const std::string& childClass) const
    {
        const rapidjson::Value* node = find(parentClass);
        if (node == nullptr) {
            return 0;
        }
        const auto& children = (*node)["children"].GetArray();
        return static_cast<std::size_t>(
            std::count_if(children.begin(), children.end(),
                          [&](const rapidjson::Value& child) { return isOfClass(child, childClass); }));
    }

    // The texts of the shown labels in the first shown node of the class, depth first.
    std::vector<std::string> texts(const std::string& className) const
    {
        std::vector<std::string> found;
        if (const rapidjson::Value* node = find(className)) {
            collectTexts(*node, found);
        }
        return found;
    }

    // The screen position of the first shown level card with the tag (its place in its cell).
    bool cardAt(int tag, float& x, float& y) const
    {
        const rapidjson::Value* card = find("LevelCard", tag);
        if (card == nullptr) {
            return false;
        }
        x = (*card)["world"][0].GetFloat();
        y = (*card)["world"][1].GetFloat();
        return true;
    }

private:
    static bool isOfClass(const rapidjson::Value& node, const std::string& className)
    {
        const std::string nodeClass = node["class"].GetString();
        const std::string qualified = "::" + className;
        return nodeClass == className ||
            (nodeClass.size() > qualified.size() &&
             nodeClass.compare(nodeClass.size() - qualified.size(), qualified.size(), qualified) == 0);
    }

    static void collectTexts(const rapidjson::Value& node, std::vector<std::string>& texts)
    {
        if (!node["visible"].GetBool()) {
            return;
        }
        if (node.HasMember("text")) {
            texts.emplace_back(node["text"].GetString());
        }
        for (const auto& child : node["children"].GetArray()) {
            collectTexts(child, texts);
        }
    }

    static const rapidjson::Value* findIn(const rapidjson::Value& node, const std::string& className, int tag)
    {
        if (!node["visible"].GetBool()) {
            return nullptr;
        }
        if (isOfClass(node, className) && (tag == ANY_TAG || node["tag"].GetInt() == tag)) {
            return &node;
        }
        for (const auto& child : node["children"].GetArray()) {
            if (const rapidjson::Value* found = findIn(child, className, tag)) {
                return found;
            }
        }
        return nullptr;
    }

    rapidjson::Document document;
};
