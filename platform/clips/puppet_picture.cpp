// What a puppet looks like: its textures, its pose, and the nodes that follow its parts.

#include <utility>

#include "platform/clips/puppet.h"
#include "platform/clips/puppet_part.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

// Other textures may redraw only some of the drawings; a key that their sheet lacks keeps the
// design's own sprite.
Asset<Sprite> Redrawn(const Asset<Sprite>& sprite, const PuppetTextures* textures) {
    if (!textures) return sprite;
    const std::string name = textures->sheet + "#" + std::string(sprite->key());
    return Sprite::Exists(name) ? LoadAsset<Sprite>(name) : sprite;
}

void Follow(Node& node, const Mat4& motion, Vec2 joint) {
    const Vec2 right(motion[0]);
    const Vec2 up(motion[1]);
    // Negative when the motion mirrors. A rotation cannot express that, so the sign goes into the
    // x scale: right at -1, 0 and up at 0, 1 give no turn and a scale of -1, 1.
    const float side = Sign(right.x * up.y - right.y * up.x);
    node.setLocalPosition(motion * Vec4(joint, 0, 1));
    node.setLocalRotation(AngleAxis(SignedAngle(Vec2(0, 1), up), kForward));
    node.setLocalScale({side * glm::length(right), glm::length(up), 1});
}

}  // namespace

Asset<PuppetTextures> PuppetTextures::Load(std::string_view sheet) {
    Sprite::KeysOf(sheet);  // throws for a sheet that is not there
    return std::make_shared<PuppetTextures>(PuppetTextures{std::string(sheet)});
}

void Puppet::Reload() {
    // Stores the new design and compares the old one with it. If only the textures differ, the
    // sequence and its frame carry on.
    const bool changed = std::exchange(loaded, design) != design;
    sprites.clear();
    stale = true;
    if (changed) {
        // `current` points into the former design, and a blend holds poses for the former parts,
        // so neither may outlive the change.
        current = nullptr;
        blendLeft = 0;
        partNodes.clear();
    }
    if (!design) return;

    const Asset<PuppetTextures> textures = textureSource ? textureSource->GetCustomResource(design->sheet) : nullptr;
    for (const auto& drawing : design->drawings) sprites.push_back(Redrawn(drawing.sprite, textures.get()));
    // An empty or unknown name falls back to the design's first sequence.
    if (changed) SetSequence(FindSequence(sequence) ? sequence : design->sequences.front().name, playOnStart);
}

// Without sprites, `Draw` and `localRect` yield nothing until the next `Reload`.
void Puppet::Clear() {
    textureSource = nullptr;
    sprites.clear();
    partNodes.clear();
}

// Without `individualMaterial` the tint is stored in the design, so it also reaches the other
// puppets that share it.
void Puppet::setTint(Color tint) {
    (individualMaterial || !design ? ownTint : design->sharedTint) = tint;
}

void Puppet::BlendFromHere(float seconds) {
    if (!current) return;
    // Brings `poses` up to date first. A blend begun during another one thus starts from the mixed
    // picture.
    Arrange();
    blendFrom = poses;
    blendLength = blendLeft = seconds;
}

void Puppet::Arrange() const {
    // `flipped` is a plain field that can change without `Invalidate`, so it is compared here.
    if (!stale && arrangedFlipped == flipped) return;
    stale = false;
    arrangedFlipped = flipped;

    // Looked up by frame instead of taken from `current`: while "Default" plays over all frames,
    // the written sequence at this frame gives the pose.
    const PuppetSequence& shown = loaded->SequenceAt(static_cast<float>(frame_));
    // The time gathered gives the part of a frame: 0.01 s after frame 12, at 25 frames a second,
    // is 12.25.
    loaded->PoseAt(shown, static_cast<float>(frame_) + stopWatch / secondsPerFrame(), poses);
    if (blendLeft > 0) {
        // The old poses fade out: with 0.3 s of 0.4 s left, they still count for 0.75. A blend of
        // 0 seconds never gets here, so nothing is divided by zero.
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i].MixIn(blendFrom[i], blendLeft / blendLength);
    }
    // A mirrored sequence on a flipped puppet cancels out.
    PlaceParts(*loaded, poses, shown.mirrored != flipped, placed);
}

Rect Puppet::localRect() const {
    if (sprites.empty()) return {};
    // Otherwise the last arrangement serves, which may lag behind the frame. The first call still
    // arranges, because `placed` does not have its size yet.
    if (awake || alwaysRender || placed.size() != loaded->parts.size()) Arrange();

    std::optional<Bounds> all;
    for (const PlacedPart& part : placed) {
        if (!part.shown || part.drawing < 0) continue;
        const Rect rect = sprites[static_cast<std::size_t>(part.drawing)]->rect();
        const Bounds one = Bounds{Vec3(rect.center(), 0), Vec3(rect.size(), 0)}.Transformed(part.drawingToPuppet);
        if (!all) all = one;
        all->Encapsulate(one);
    }
    return all ? Rect::FromMinMax(all->min(), all->max()) : Rect();
}

void Puppet::Draw(DrawList& list) {
    if (hidden || sprites.empty()) return;
    Arrange();
    const Color tint = color * (individualMaterial ? ownTint : loaded->sharedTint);
    // Back to front, so later parts are added after those they cover.
    for (const std::size_t index : loaded->drawOrder) {
        const PlacedPart& part = placed[index];
        if (!part.shown || part.drawing < 0 || part.color.a <= 0) continue;
        const Sprite& sprite = *sprites[static_cast<std::size_t>(part.drawing)];
        list.AddSprite(sprite, node().localToWorld() * part.drawingToPuppet, part.color * tint);
    }
}

std::vector<PuppetPart*> Puppet::parts() {
    if (baked || !design) return {};
    if (loaded != design) Reload();
    if (partNodes.empty()) {
        for (const std::size_t index : loaded->drawOrder) {
            const PuppetDesign::Part& part = loaded->parts[index];
            // A child that already bears the part's name is taken over instead of adding a second
            // one.
            Node* child = node().FindChild(part.name);
            if (!child) child = &Scenes::CreateNode(part.name, &node());
            child->setLayer(node().layer());
            partNodes.emplace_back(child->Get<PuppetPart>() ? child->Get<PuppetPart>() : &child->Add<PuppetPart>());
            partNodes.back()->label = part.label;
        }
        MovePartNodes();
    }

    std::vector<PuppetPart*> living;
    // Empty entries are skipped but stay in `partNodes`, whose indices must match those of
    // `drawOrder`.
    for (PuppetPart* part : partNodes) {
        if (part) living.push_back(part);
    }
    return living;
}

void Puppet::MovePartNodes() {
    // Also keeps a baked puppet from working out its picture before it is needed.
    if (partNodes.empty()) return;
    Arrange();
    for (std::size_t i = 0; i < partNodes.size(); ++i) {
        if (!partNodes[i]) continue;
        const std::size_t index = loaded->drawOrder[i];
        partNodes[i]->visible = placed[index].shown;
        // Hidden parts are followed too, so their nodes are in place when they show again.
        Follow(partNodes[i]->node(), placed[index].motion, loaded->parts[index].joint);
    }
}

}  // namespace Platform
