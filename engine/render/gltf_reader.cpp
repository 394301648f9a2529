/*
 * Parses a binary glTF file with tinygltf and flattens it into one list each of nodes, vertices,
 * indices and clips. The converter walks the scene depth first and numbers nodes as it meets them,
 * so a parent comes before its children. Clips must follow, as they find their nodes by those
 * numbers. Numbers of whatever type pass through one bounds-checked reader that widens them to
 * Vec4, and x is mirrored as they are stored. Failures while parsing or converting come out as one
 * error that names the file.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

#include "engine/base/error.h"
#include "engine/storage/files.h"

inline namespace engine {
namespace {

constexpr Vec4 MirrorPoint{-1, 1, 1, 1};
// Mirroring x reverses turns about y and z and leaves those about x. A quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vec4 MirrorRotation{1, -1, -1, 1};

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied because the bytes may not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Maps the type's largest value to 1: an unsigned byte of 51 becomes 0.2.
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

auto NumberReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
        default: throw Error("unknown number type {}", componentType);
    }
}

// Numbers that are absent keep the fallback's, so an empty list returns it whole and a translation
// of three keeps its w.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 result) {
    for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) {
        result[i] = static_cast<float>(numbers[i]);
    }
    return result;
}

NodePlacement PlacementOf(const tinygltf::Node& node) {
    if (!node.matrix.empty()) throw Error("the node \"{}\" is placed by a matrix", node.name);
    // glTF stores a rotation as x, y, z, w, while the placement below takes w first.
    const Vec4 turn = VectorOr(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
    return {VectorOr(node.translation, Vec4(0)) * MirrorPoint,
            {turn.w, turn.x, turn.y, turn.z},
            VectorOr(node.scale, Vec4(1))};
}

class Converter {
public:
    explicit Converter(const tinygltf::Model& gltf)
        : gltf(gltf), nodeNumbers(gltf.nodes.size(), -1) {}

    Model::Contents Convert() {
        // The default scene is -1 when the file names none, and the first scene is taken then.
        for (int root : At(gltf.scenes, std::max(gltf.defaultScene, 0)).nodes) AddNode(root, -1);
        for (const auto& animation : gltf.animations) AddClip(animation);
        result.vertices.shrink_to_fit();
        result.indices.shrink_to_fit();
        // Moves the result out, so a converter serves for one call.
        return std::move(result);
    }

private:
    /// Every element of an accessor; components that it lacks are 1.
    std::vector<Vec4> Read(int index) const {
        const tinygltf::Accessor& accessor = At(gltf.accessors, index);
        const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(gltf.buffers, view.buffer).data;
        const auto readNumber = NumberReader(accessor.componentType);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // A stride of 0 means that the elements are packed tightly.
        const std::size_t stride = view.byteStride ? view.byteStride : size * width;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Zero elements are refused, which keeps count - 1 from wrapping and means that the result
        // is never empty; AddClip relies on that. The last element needs no padding: 10 positions
        // of 12 bytes at stride 16 take 9 * 16 + 12 = 156 bytes from the start.
        if (width < 1 || width > 4 || accessor.count == 0 ||
            std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > bytes.size() ||
            start + (accessor.count - 1) * stride + size * width > bytes.size()) {
            throw Error("accessor {} does not fit its buffer", index);
        }

        std::vector<Vec4> elements(accessor.count, Vec4(1));
        for (std::size_t i = 0; i < elements.size(); ++i) {
            for (int c = 0; c < width; ++c) {
                elements[i][c] =
                    readNumber(&bytes[start + i * stride + c * size], accessor.normalized);
            }
        }
        return elements;
    }

    // Gives at least `count` values and leaves any surplus in place. Positions are asked for with
    // a count of 0, so their own number becomes the vertex count, and a primitive without them has
    // no vertices.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name,
                                    std::size_t count, Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {count, fallback};
        std::vector<Vec4> values = Read(found->second);
        if (values.size() < count) throw Error("{} is too short", name);
        return values;
    }

    void AddNode(int index, int parent) {
        const tinygltf::Node& node = At(gltf.nodes, index);
        // This also ends a loop among the nodes, which would otherwise recurse for ever.
        if (nodeNumbers[index] >= 0) throw Error("the node \"{}\" has two parents", node.name);
        const int number = nodeNumbers[index] = static_cast<int>(result.nodes.size());
        // Nodes without a mesh are kept too, since children and clips refer to them. A mesh used
        // by two nodes is copied for each, because a vertex carries its node's number.
        result.nodes.push_back({node.name, parent, PlacementOf(node)});
        if (node.mesh >= 0) {
            for (const auto& primitive : At(gltf.meshes, node.mesh).primitives) {
                if (primitive.mode == TINYGLTF_MODE_TRIANGLES) AddPrimitive(primitive, number);
            }
        }
        for (int child : node.children) AddNode(child, number);
    }

    // The material's name alone decides, and must match exactly; its other properties are not
    // read.
    Model::Surface SurfaceOf(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) return Model::Surface::Body;
        const std::string& name = At(gltf.materials, primitive.material).name;
        if (name == "team") return Model::Surface::Team;
        return name == "glow" ? Model::Surface::Glow : Model::Surface::Body;
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, int node) {
        const auto positions = ReadAttribute(primitive, "POSITION", 0, Vec4(0));
        const std::size_t count = positions.size();
        const auto normals = ReadAttribute(primitive, "NORMAL", count, {0, 1, 0, 0});
        const auto colors = ReadAttribute(primitive, "COLOR_0", count, Vec4(1));
        const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", count, Vec4(0));
        const Model::Surface surface = SurfaceOf(primitive);

        // Must come before the vertices are added, because the current vertex count is the offset
        // for this primitive's indices.
        AddIndices(primitive, count);
        for (std::size_t i = 0; i < count; ++i) {
            // The texture's v is turned over, so 0.25 becomes 0.75.
            result.vertices.push_back(
                {.position = positions[i] * MirrorPoint,
                 .normal = normals[i] * MirrorPoint,
                 .uv = {uvs[i].x, 1 - uvs[i].y},
                 .color = Pixel::From({colors[i].r, colors[i].g, colors[i].b}),
                 .node = static_cast<std::uint16_t>(node),
                 .surface = surface});
        }
    }

    void AddIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) {
        const auto first = static_cast<std::uint32_t>(result.vertices.size());
        // Without indices, each three vertices in a row make a triangle.
        if (primitive.indices < 0) {
            for (std::uint32_t i = 0; i < vertexCount; ++i) result.indices.push_back(first + i);
        } else {
            for (Vec4 index : Read(primitive.indices)) {
                // Written as a negated range so that a NaN fails too. With 100 vertices already
                // stored, index 2 becomes 102.
                if (!(index.x >= 0 && index.x < static_cast<float>(vertexCount)))
                    throw Error("a triangle names a vertex that is not there");
                result.indices.push_back(first + static_cast<std::uint32_t>(index.x));
            }
        }
        // Earlier primitives passed this same test, so a remainder in the total comes from this
        // one.
        if (result.indices.size() % 3 != 0) throw Error("a triangle is incomplete");
    }

    ModelTrack ReadTrack(const tinygltf::AnimationSampler& sampler, Vec4 mirror) const {
        ModelTrack track{.stepped = sampler.interpolation == "STEP"};
        for (Vec4 time : Read(sampler.input)) track.times.push_back(time.x);

        // A spline keeps each value between two tangents, which straight blending does without.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        const std::vector<Vec4> values = Read(sampler.output);
        for (std::size_t key = 0; key < track.times.size(); ++key) {
            // Key 2 of a spline is value 7, between its tangents at 6 and 8. Rotations stay in x,
            // y, z, w order here, unlike in PlacementOf.
            track.values.push_back(At(values, spline ? key * 3 + 1 : key) * mirror);
        }
        return track;
    }

    void AddClip(const tinygltf::Animation& animation) {
        ModelClip& clip = result.clips.emplace_back();
        clip.name = animation.name;
        // One slot for each converted node; those that no channel moves keep empty tracks.
        clip.nodes.resize(result.nodes.size());
        for (const auto& channel : animation.channels) {
            const int node = At(nodeNumbers, channel.target_node);
            // The channel moves a node outside the converted scene.
            if (node < 0) continue;
            const auto read = [&](ModelTrack& track, Vec4 mirror) {
                track = ReadTrack(At(animation.samplers, channel.sampler), mirror);
                // The clip lasts as long as its longest track: last keys at 1.0 and 1.5 give 1.5.
                clip.length = std::max(clip.length, track.times.back());
            };
            ModelClip::NodeTracks& tracks = clip.nodes[node];
            // Other paths, such as morph weights, match none of these and are ignored.
            if (channel.target_path == "translation") read(tracks.position, MirrorPoint);
            if (channel.target_path == "rotation") read(tracks.rotation, MirrorRotation);
            if (channel.target_path == "scale") read(tracks.scale, Vec4(1));
        }
    }

    const tinygltf::Model& gltf;
    // Maps a node's index in the file to its index in the result, or -1 until AddNode reaches it.
    std::vector<int> nodeNumbers;
    Model::Contents result;
};

}  // namespace

Model::Contents ReadGlb(const std::filesystem::path& file) {
    // Read outside the try, so a file that cannot be read keeps its own error and is not called
    // damaged.
    const std::string bytes = ReadFile(file);
    try {
        tinygltf::Model gltf;
        std::string error, warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
                &gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<unsigned>(bytes.size()))) {
            throw Error(error.substr(0, error.find('\n')));
        }
        return Converter(gltf).Convert();
    } catch (const std::exception& failure) {
        // The converter's errors speak only of nodes, accessors and the like, so the file's name
        // is added here.
        throw Error("The model {} is damaged: {}", file.string(), failure.what());
    }
}

}  // namespace engine
