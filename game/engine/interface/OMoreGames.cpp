/*
 * Shows a full-screen window that promotes other games: a stretched background, a centred panel
 * with a banner, a swipeable strip of game icons, and buttons that close it. Init measures the
 * stage, fixes orientation and scale, then builds the parts in an order that matters, since the
 * strip and banner are hung into the panel. The panel stays hidden until the first icon arrives,
 * and icons load one at a time. Presses on the strip become either a page turn or a tap that opens
 * a game's link. Handlers capture the window itself, so Free and the destructor detach those on
 * the stage, which is not the window's own.
 */
#include "engine/interface/OMoreGames.h"

#include <algorithm>
#include <cmath>

#include "engine/ad/AdLink.h"
#include "engine/ad/AdReports.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OGlobal.h"
#include "engine/utils/SStrings.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Fonts.h"
#include "rt/IOErrorEvent.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/PictureLoader.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Trace.h"
#include "rt/Tween.h"

namespace {

constexpr double kPlayFontSize = 30;
constexpr double kPlayFontMin = 14;
constexpr double kGameNameFontSize = 34;
constexpr double kCaptionFontSize = 15;

// Gives null both when there is no child of that name and when the child is not a container, so
// one check by the caller covers both.
std::shared_ptr<rt::DisplayObjectContainer> childContainer(const rt::DisplayObjectContainer& parent,
                                                           std::string_view name) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(parent.getChildByName(name));
}

// Puts a text field where the art marks one (a transparent rectangle of that name), in its place in
// the parent's list, and returns it.
std::shared_ptr<rt::TextField> textFieldAt(rt::DisplayObjectContainer& parent, std::string_view name, double size,
                                           std::uint32_t colour) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = std::string(rt::Fonts::DEFAULT_FAMILY);
    format.size = size;
    format.color = colour;
    format.bold = true;
    format.align = rt::TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setName(name);
    field->setMouseEnabled(false);
    // The mark is looked up before the field joins the parent, because both carry the same name.
    // Its box is taken in the parent's coordinates, so any scaling of the mark itself ends up in
    // the field's width and height instead of stretching the text.
    if (auto mark = parent.getChildByName(name)) {
        const rt::Rectangle box = mark->getBounds(&parent);
        field->setX(box.x);
        field->setY(box.y);
        field->setWidth(box.width);
        field->setHeight(box.height);
        // The field goes in at the mark's index before the mark is removed, so whatever the art
        // drew above or below the mark keeps that order.
        parent.addChildAt(field, parent.getChildIndex(mark.get()));
        parent.removeChild(mark.get());
    } else {
        parent.addChild(field);
    }
    return field;
}

// Centres a single line vertically in the field's box.
void centreLine(rt::TextField& field, const std::string& text) {
    // The box height has to be read before the height is changed below. With a box of 50 and a
    // line of 40 the field moves down by 5 and becomes 40 high; a line of 60 would move it up by
    // 5.
    const double box = field.boxHeight();
    field.setText(text);
    const double lineHeight = field.textHeight() + 2 * rt::TextField::GUTTER;
    field.setY(field.y() + (box - lineHeight) / 2);
    field.setHeight(lineHeight);
}

// The size on display is set apart from the number of pixels in the data: a picture decoded at
// screen resolution is laid out in the panel's design units, and the panel's scale brings it back
// to about one pixel per screen pixel.
std::shared_ptr<rt::Bitmap> smoothedPicture(const std::shared_ptr<rt::BitmapData>& data, double width, double height) {
    auto picture = std::make_shared<rt::Bitmap>(data, rt::PixelSnapping::Auto, true);
    picture->setWidth(width);
    picture->setHeight(height);
    return picture;
}

}  // namespace

// The base gets an empty element list, so its Init has no rows to build and every child comes from
// the Build methods here.
OMoreGames::OMoreGames(std::string gameName, CloseRequest requestClose)
    : OWindow(rt::Value::array()), iGameName(std::move(gameName)), iRequestClose(std::move(requestClose)) {}

// Also correct after Free: Forget empties each entry it handles, so a second pass finds nothing to
// remove.
OMoreGames::~OMoreGames() {
    StopFollowing();
    StopListeningForKeys();
}

// Never returns null: a missing class, or one that is not a container, gives an empty sprite, so
// callers use the result unchecked and only look for its named children. In portrait
// "OMoreGamesBg" becomes "OMoreGames_OMoreGamesBgPortrait", which is why iOrientation must be set
// before the first call.
std::shared_ptr<rt::DisplayObjectContainer> OMoreGames::Art(std::string_view name) const {
    std::string className = "OMoreGames_" + std::string(name);
    if (iOrientation == ASPECT_RATIO_PORTRAIT) className += "Portrait";
    auto art = rt::ArtRegistry::instance().find(className);
    auto instance = art ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art->instantiate()) : nullptr;
    return instance ? instance : std::make_shared<rt::Sprite>();
}

void OMoreGames::Init() {
    OWindow::Init();
    if (const auto& stage = OGlobal::prStage()) {
        iStageWidth = stage->stageWidth();
        iStageHeight = stage->stageHeight();
        auto onKey = [this](rt::Event& event) {
            if (event.as<rt::KeyboardEvent>()->keyCode() != rt::Keyboard::BACK) return;
            event.preventDefault();  // the window takes the Back key: the application stays
            Close();
        };
        iKeyListener = {stage, stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, onKey)};
    }
    // A square stage counts as portrait, because only a width greater than the height makes a
    // landscape.
    const bool landscape = iStageWidth > iStageHeight;
    iOrientation = landscape ? ASPECT_RATIO_LANDSCAPE : ASPECT_RATIO_PORTRAIT;
    iDesignWidth = landscape ? 800 : 600;
    iDesignHeight = landscape ? 600 : 800;
    // The whole design area must fit on the stage, so the tighter side decides. A stage of 1600 x
    // 900 is wider than 800 x 600 in proportion, so the height sets the scale to 900 / 600 = 1.5;
    // the panel then takes 1200 pixels and leaves 200 free on either side.
    iScale = iStageWidth / iStageHeight <= iDesignWidth / iDesignHeight ? iStageWidth / iDesignWidth
                                                                          : iStageHeight / iDesignHeight;
    BuildBackground();
    BuildPanel();
    BuildClose();
    BuildStrip();
    BuildBanner();
    // With no game in the strip no icon will ever arrive to reveal the panel, so it is shown at
    // once.
    if (games.empty()) startMagic();
    ShowPage(0, false);
}

void OMoreGames::BuildBackground() {
    iBg = Art("OMoreGamesBg");
    // The stage size in the art's own units: the art is scaled by iScale below, so a part this
    // wide covers the stage exactly. At scale 1.5 a stage of 1600 pixels is about 1066.7 units.
    const double width = iStageWidth / iScale;
    const double height = iStageHeight / iScale;
    if (auto fon = iBg->getChildByName("fon")) {
        iBg->setScale(iScale);
        fon->setX(0);
        fon->setY(0);
        fon->setWidth(width);
        fon->setHeight(height);
        if (auto border = childContainer(*iBg, "border")) {
            auto piece = [&](std::string_view name) { return border->getChildByName(name); };
            auto topLeft = piece("top_left"), topRight = piece("top_right");
            auto bottomLeft = piece("bottom_left"), bottomRight = piece("bottom_right");
            auto topCenter = piece("top_center"), bottomCenter = piece("bottom_center");
            auto leftCenter = piece("left_center"), rightCenter = piece("right_center");
            // The border is laid out only when all eight pieces exist; otherwise it stays as the
            // art drew it. Corners keep their size and are placed first, because the pieces
            // between them are measured from the corners' new positions.
            if (topLeft && topRight && bottomLeft && bottomRight && topCenter && bottomCenter && leftCenter &&
                rightCenter) {
                topLeft->setX(0);
                topLeft->setY(0);
                topRight->setX(width - topRight->width());
                topRight->setY(0);
                bottomLeft->setX(0);
                bottomLeft->setY(height - bottomLeft->height());
                bottomRight->setX(width - bottomRight->width());
                bottomRight->setY(height - bottomRight->height());
                // The stretched piece runs 2 units under the right corner so that no seam shows.
                // With the corner at 780 and the piece starting at 20, its width is 780 + 2 - 20 =
                // 762, ending at 782.
                topCenter->setWidth(topRight->x() + 2 - topCenter->x());
                bottomCenter->setWidth(bottomRight->x() + 2 - bottomCenter->x());
                bottomCenter->setY(height - bottomCenter->height());
                for (const auto& side : {leftCenter, rightCenter}) {
                    // The sides start 1 unit inside the top corner and end 2 units inside the
                    // bottom one. The y must be set before the height, which is computed from it.
                    // Both sides use the left corners' heights.
                    side->setY(topLeft->y() + topLeft->height() - 1);
                    side->setHeight(bottomLeft->y() + 2 - side->y());
                }
                rightCenter->setX(width - rightCenter->width());
            }
        }
    } else {
        // Art without a "fon" part is stretched as a whole to the stage, without keeping its
        // proportions.
        iBg->setWidth(iStageWidth);
        iBg->setHeight(iStageHeight);
    }
    iBg->setCacheAsBitmap(true);
    addChild(iBg);
}

void OMoreGames::BuildPanel() {
    iPanel = Art("OMoreGamesWindow");
    // The offsets already count on the panel's final size, although startMagic applies the scale
    // only when it shows the panel.
    iPanel->setX((iStageWidth - iDesignWidth * iScale) / 2);
    iPanel->setY((iStageHeight - iDesignHeight * iScale) / 2);
    iPanel->setVisible(false);
    centreLine(*textFieldAt(*iPanel, "tfGameName", kGameNameFontSize, 0xFFFFFF), iGameName);

    iAppIconLoader = std::make_shared<rt::PictureLoader>(OAdController::PICTURE_LIMITS);
    if (auto holder = childContainer(*iPanel, "spGameIcon")) {
        LoadPicture(iAppIconLoader, APP_ICON, holder, ICON_SIZE, ICON_SIZE,
                    "[OWMoreGames] ERROR: Ошибка загрузки иконки: ", nullptr);
    }
    BuildPlay();
    iPanel->setCacheAsBitmap(true);
    addChild(iPanel);
}

void OMoreGames::BuildPlay() {
    iPlay = childContainer(*iPanel, "btnPlay");
    if (!iPlay) return;
    auto frame1 = iPlay->getChildByName("frame1");
    auto frame2 = iPlay->getChildByName("frame2");
    auto showFrame = [frame1, frame2](bool pressed) {
        if (frame1) frame1->setVisible(!pressed);
        if (frame2) frame2->setVisible(pressed);
    };
    showFrame(false);
    // Measured in the button's own coordinates, so the panel's scale plays no part. Without frame1
    // the height is 0 and the label is centred on the button's y = 0.
    const double buttonHeight = frame1 ? frame1->getBounds(iPlay.get()).height : 0;
    auto field = textFieldAt(*iPlay, "tfPlay", kPlayFontSize, 0xFFFFFF);
    field->setText(SStrings::getString("strPlay"));
    rt::TextFormat format = field->defaultTextFormat();
    // Tries 30, 29, 28 and so on until the text plus 5 units of slack fits the box. The smallest
    // size, 14, is accepted even when the text is still too wide, so a long translation can
    // overrun but never becomes unreadably small.
    for (double size = kPlayFontSize; size >= kPlayFontMin; --size) {
        format.size = size;
        field->setTextFormat(format);
        if (field->textWidth() + 5 <= field->boxWidth() || size == kPlayFontMin) break;
    }
    field->setHeight(field->textHeight() + 5);
    field->setY((buttonHeight - field->boxHeight()) / 2);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(iPlay)) sprite->setButtonMode(true);
    // The button itself, not its frames or label, becomes the target of the pointer, so swapping
    // the frames during a press does not change what is being pressed.
    iPlay->setMouseChildren(false);
    iPlay->addEventListener(rt::MouseEvent::MOUSE_DOWN, [showFrame](rt::Event&) { showFrame(true); });
    iPlay->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { Close(); });
}

void OMoreGames::BuildClose() {
    iClose = Art("OMoreGamesBtnClose");
    iClose->setScale(iScale);
    // Measured after scaling but before moving, so the box tells how far the art reaches around
    // its origin. If it spans -10 to 60, x becomes the stage width minus 60 and the art's right
    // edge meets the stage's; y lifts its top edge to 0 in the same way.
    const rt::Rectangle box = iClose->getBounds(this);
    iClose->setX(iStageWidth - box.right());
    iClose->setY(-box.y);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(iClose)) sprite->setButtonMode(true);
    iClose->setMouseChildren(false);
    iClose->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { Close(); });
    addChild(iClose);
}

// Builds one cell for each game that names an icon. The same index then serves the entry in games,
// its cell, its loader and the tap position, so these must keep one order. The cells must all be
// in the strip before LoadNextIcon looks them up.
void OMoreGames::BuildStrip() {
    auto holder = childContainer(*iPanel, "spGameList");
    if (!holder) {
        holder = std::make_shared<rt::Sprite>();
        iPanel->addChild(holder);
    }
    iStrip = std::make_shared<rt::Sprite>();
    iStrip->setButtonMode(true);
    iStrip->setMouseChildren(false);
    iStripMask = std::make_shared<rt::Shape>();
    iStripMask->graphics().beginFill(0x000000);
    iStripMask->graphics().drawRect(-filterX, -filterY, PAGE_WIDTH, iPageLength * ICON_SIZE + 2 * filterY);
    iStripMask->graphics().endFill();
    // The mask is a sibling of the strip, not its child, so it stays in place while the strip
    // slides beneath it.
    holder->addChild(iStripMask);
    holder->addChild(iStrip);
    iStrip->setMask(iStripMask);
    iStrip->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& event) { OnStripDown(event); });

    iPageDots = std::make_shared<rt::Sprite>();
    // Without an "spPages" place in the art the dots are still created but stay off the display,
    // so BuildDots needs no check.
    if (auto pages = childContainer(*iPanel, "spPages")) pages->addChild(iPageDots);

    const rt::Value list = OAdController::instanse() ? OAdController::instanse()->getGameListRandom() : rt::Value();
    if (list.isArray()) {
        for (const auto& entry : list.asArray().items) {
            if (!entry["icon"].toString().empty()) games.push_back(entry);
        }
    }
    // Rounds up, so a last page that is partly filled still counts: with 4 games to a page, 9
    // games give (9 + 3) / 4 = 3 pages. No games give 0 pages, which OnStripUp allows for.
    iPages = static_cast<int>((games.size() + iPageLength - 1) / iPageLength);
    for (std::size_t i = 0; i < games.size(); ++i) {
        auto cell = Art("OMoreGamesIconItem");
        cell->setX(CELL_STEP * static_cast<double>(i));
        textFieldAt(*cell, "tfGameName", kCaptionFontSize, 0xFFFFFF)->setText(games[i]["small_caption"].toString());
        iStrip->addChild(cell);
    }
    LoadNextIcon();
    // Every page takes touches across its whole width, even where its last cells are missing.
    iStripHeight = iStrip->getBounds(iStrip.get()).bottom();
    iStrip->graphics().beginFill(0x000000, 0);
    iStrip->graphics().drawRect(-filterX, 0, PAGE_WIDTH * iPages, iStripHeight);
    iStrip->graphics().endFill();
}

void OMoreGames::BuildBanner() {
    iBannerHolder = childContainer(*iPanel, "spGameScreen");
    screenGame = OAdController::instanse() ? OAdController::instanse()->getGameDataRandom() : rt::Value(nullptr);
    // Returning here leaves the holder without handlers, so OnBannerUp runs only when screenGame
    // is an object.
    if (!iBannerHolder || !screenGame.isObject()) return;
    iBannerLoader = std::make_shared<rt::PictureLoader>(OAdController::PICTURE_LIMITS);
    LoadPicture(iBannerLoader, screenGame["screen"].toString(), iBannerHolder, BANNER_WIDTH, BANNER_HEIGHT,
                "[OWMoreGames] ERROR: Ошибка загрузки изображения: ", nullptr);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(iBannerHolder)) sprite->setButtonMode(true);
    iBannerHolder->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& event) {
        auto* mouse = event.as<rt::MouseEvent>();
        bannerDown = {mouse->stageX(), mouse->stageY()};
    });
    iBannerHolder->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event& event) { OnBannerUp(event); });
}

// The icons load one after another, each shown as it arrives, until the pictures held reach
// kMaxHeldPictureBytes; the later ones then stay empty.
void OMoreGames::LoadNextIcon() {
    // The number of loaders made so far is also the index of the next icon.
    const std::size_t i = iIconLoaders.size();
    if (i >= games.size()) return;
    // The sum also counts the application icon and the banner. It is checked before a load starts,
    // so the picture that crosses the limit is still shown.
    if (heldPictureBytes >= kMaxHeldPictureBytes) {
        rt::trace("[OWMoreGames] ERROR: the pictures shown hold " + std::to_string(heldPictureBytes) +
                  " bytes; the other icons are not loaded");
        return;
    }
    auto loader = std::make_shared<rt::PictureLoader>(OAdController::PICTURE_LIMITS);
    // The loader is stored even when the cell turns out to have no place for an icon, because
    // storing it is what moves on to the next index; without that, the call below would repeat the
    // same cell endlessly.
    iIconLoaders.push_back(loader);
    auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(iStrip->getChildAt(static_cast<int>(i)));
    auto icon = cell ? childContainer(*cell, "spIcon") : nullptr;
    if (!icon) return LoadNextIcon();
    LoadPicture(loader, games[i]["icon"].toString(), icon, ICON_SIZE, ICON_SIZE,
                "[OWMoreGames] ERROR: Ошибка загрузки иконки: ", [this](bool arrived) {
                    if (arrived) {
                        ++iconsLoaded;
                        startMagic();
                    }
                    LoadNextIcon();
                });
}

// Starts one download and shows the picture in the holder when it arrives. The optional settled
// callback runs last, after the picture is in place, because it may draw the whole strip into a
// bitmap. The caller must keep the loader alive, as the handlers do not.
void OMoreGames::LoadPicture(const std::shared_ptr<rt::PictureLoader>& loader, const std::string& address,
                             const std::shared_ptr<rt::DisplayObjectContainer>& holder, double width, double height,
                             const std::string& errorLine, std::function<void(bool arrived)> settled) {
    // Decoded at the size it is shown, the picture holds no more pixels than the screen shows of it.
    loader->reduceTo(static_cast<int>(std::ceil(width * iScale)), static_cast<int>(std::ceil(height * iScale)));
    // Held weakly because the loader stores these handlers: a strong reference to the loader would
    // keep it alive through itself, and one to the holder would keep freed art alive. If either is
    // gone on completion, nothing is shown and settled is not called.
    std::weak_ptr<rt::DisplayObjectContainer> target = holder;
    std::weak_ptr<rt::PictureLoader> source = loader;
    loader->addEventListener(rt::Event::COMPLETE, [this, target, source, width, height, settled](rt::Event&) {
        auto holder = target.lock();
        auto loader = source.lock();
        if (!holder || !loader) return;
        const auto& picture = loader->bitmapData();
        // Four bytes a pixel, so 100 x 100 adds 40000. The sides are widened before they are
        // multiplied, so the product is not computed as an int.
        heldPictureBytes += std::size_t(picture->width()) * std::size_t(picture->height()) * 4;
        holder->addChild(smoothedPicture(picture, width, height));
        if (settled) settled(true);
    });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, [errorLine, address, settled](rt::Event&) {
        rt::trace(errorLine + address);
        if (settled) settled(false);
    });
    loader->load(address);
}

bool OMoreGames::panelShown() const { return iPanel && iPanel->visible(); }

// Runs again on each icon that arrives, and repeating it does no harm: the first call reveals the
// panel, and the one that finds every icon loaded also flattens the strip, at most once.
void OMoreGames::startMagic() {
    if (iconsLoaded >= games.size() && !games.empty() && !flattened) Flatten();
    iPanel->setScale(iScale);
    iPanel->setVisible(true);
}

// Draws the cells into one bitmap at the window scale and puts it in their place, so that a page turn
// moves one picture.
void OMoreGames::Flatten() {
    rt::Rectangle box;
    for (const auto& cell : iStrip->children()) box = box.unionWith(cell->getBounds(iStrip.get()));
    // The size in screen pixels, with a margin of filterX and filterY on each side. A box 600
    // units wide at scale 1.5 with a margin of 10 gives 900 + 20 = 920 pixels.
    const int width = static_cast<int>(std::ceil(box.width * iScale + 2 * filterX));
    const int height = static_cast<int>(std::ceil(box.height * iScale + 2 * filterY));
    // A strip too long for one bitmap keeps its cells.
    if (box.isEmpty() || width > rt::BitmapData::MAX_SIDE || long(width) * height > rt::BitmapData::MAX_PIXELS) return;
    auto pixels = std::make_shared<rt::BitmapData>(width, height, true, 0);
    rt::BitmapData::DrawOptions options;
    // Moves the box's top-left corner to the pixel (filterX, filterY). The scale of 1 / iScale and
    // the offsets given to the picture below undo exactly this, so the drawn cells land where the
    // real ones stood.
    options.matrix = rt::Matrix{iScale, 0, 0, iScale, filterX - box.x * iScale, filterY - box.y * iScale};
    options.smoothing = true;
    iStrip->setMask(nullptr);  // the mask lies where the strip stands, not where it is drawn
    pixels->draw(*iStrip, options);
    iStrip->setMask(iStripMask);
    // The cells can go because nothing looks them up any more: every icon has its loader by now,
    // so LoadNextIcon returns before it asks for a child, and OnTap works from coordinates alone.
    iStrip->removeChildren();
    auto picture = std::make_shared<rt::Bitmap>(pixels, rt::PixelSnapping::Auto, true);
    picture->setScale(1 / iScale);
    picture->setX(box.x - filterX / iScale);
    picture->setY(box.y - filterY / iScale);
    iStrip->addChild(picture);
    flattened = true;
}

void OMoreGames::OnStripDown(rt::Event& event) {
    // A page turn still running would go on moving the strip under the finger, so it stops before
    // lastX is taken.
    if (iTween) iTween->stop();
    auto* mouse = event.as<rt::MouseEvent>();
    downPoint = {mouse->stageX(), mouse->stageY()};
    // Kept in the strip's coordinates at the moment of the press, so a tap opens the cell that was
    // under the finger then, even if the strip has shifted a little since.
    downOnStrip = iStrip->globalToLocal(downPoint);
    lastX = iStrip->x();
    dragPixels = 0;
    // Drops listeners left by a press whose release never came, so one drag is never followed
    // twice.
    StopFollowing();
    // Movement and release are heard on the stage, so the drag goes on when the finger leaves the
    // strip.
    if (auto* stage = iStrip->stage()) {
        auto self = stage->sharedAs<rt::EventDispatcher>();
        iStageListeners.emplace_back(self, stage->addEventListener(rt::MouseEvent::MOUSE_MOVE,
                                                                   [this](rt::Event& e) { OnStripMove(e); }));
        iStageListeners.emplace_back(self, stage->addEventListener(rt::MouseEvent::MOUSE_UP,
                                                                   [this](rt::Event& e) { OnStripUp(e); }));
    }
}

void OMoreGames::OnStripMove(rt::Event& event) {
    // Pointer positions come in stage pixels and the strip's x in its parent's units. At a scale
    // of 1.5, a finger 90 pixels to the left moves the strip 60 units.
    const double scale = iStrip->parent() ? iStrip->parent()->concatenatedMatrix().a : 1;
    // The first page may be pulled right until the strip starts at the middle of the mask.
    const double limit = (-filterX + PAGE_WIDTH / 2 - lastX) * scale;
    dragPixels = std::min(event.as<rt::MouseEvent>()->stageX() - downPoint.x, limit);
    iStrip->setX(lastX + dragPixels / scale);
}

void OMoreGames::OnStripUp(rt::Event& event) {
    // The release point is applied first, as it may lie beyond the last move that was reported.
    OnStripMove(event);
    StopFollowing();
    const double dx = -dragPixels;
    // Only horizontal travel counts, and exactly iSensitivity is still a tap. A positive dx means
    // a drag to the left, towards the next page.
    if (std::abs(dx) > iSensitivity) {
        int page = iCurrentPage;
        if (dx > 0) {
            ++page;
        } else if (page > 0) {
            --page;
        }
        // On the last of 3 pages a further swipe asks for page 3 and gets 2, so the strip slides
        // back into place. With no pages the upper bound is 0 rather than -1, which keeps the
        // clamp's range valid.
        ShowPage(std::clamp(page, 0, std::max(iPages - 1, 0)), true);
        return;
    }
    OnTap();
    // A tap may have shifted the strip slightly; this brings it back to its page.
    ShowPage(iCurrentPage, true);
}

void OMoreGames::OnTap() {
    // Must come before the cast, since converting a negative double to an unsigned type is
    // undefined.
    if (downOnStrip.x < 0) return;
    // A gap after a cell belongs to that cell. With a step of 100, x = 250 gives index 2, which is
    // reported as position 3.
    const auto index = static_cast<std::size_t>(downOnStrip.x / CELL_STEP);
    if (index < games.size() && downOnStrip.y >= 0 && downOnStrip.y <= iStripHeight) {
        Open(games[index], static_cast<int>(index) + 1);
    }
}

void OMoreGames::OnBannerUp(rt::Event& event) {
    auto* mouse = event.as<rt::MouseEvent>();
    // Unlike the strip, the banner checks both directions, and the travel must be below
    // iSensitivity.
    if (std::abs(mouse->stageX() - bannerDown.x) < iSensitivity && std::abs(mouse->stageY() - bannerDown.y) < iSensitivity) {
        Open(screenGame, 0);
    }
}

// Positions in the strip count from 1, and 0 stands for the banner. The click report is optional
// and goes out before the link is opened.
void OMoreGames::Open(const rt::Value& game, int position) {
    if (const auto& report = AdReports::current().clickBannerInMoregames) report(game["gameId"].toString(), position);
    AdLink::open(game["url"].toString(), "[OWMoreGames]");
}

void OMoreGames::ShowPage(int page, bool animate) {
    iCurrentPage = page;
    // Pages lie side by side to the right, so showing one moves the strip left: with pages 500
    // wide, page 2 is at -1000.
    const double target = -PAGE_WIDTH * page;
    if (iTween) iTween->stop();
    if (animate) {
        std::weak_ptr<rt::Sprite> strip = iStrip;
        iTween = std::make_unique<rt::Tween>(
            [strip](double x) {
                if (auto s = strip.lock()) s->setX(x);
            },
            iStrip->x(), target, PAGE_TURN_MS, rt::easing::quadraticOut);
        iTween->start();
    } else {
        iStrip->setX(target);
    }
    BuildDots();
}

void OMoreGames::BuildDots() {
    iPageDots->removeChildren();
    for (int i = 0; i < iPages; ++i) {
        auto dot = Art(i == iCurrentPage ? "OMoreGamesPageDotActive" : "OMoreGamesPageDot");
        const rt::Rectangle box = dot->getBounds(dot.get());
        // Spreads the dots evenly around 0: three pages give -1, 0 and 1 times the spacing, two
        // give -0.5 and 0.5, which is why the division is by 2.0. Subtracting the box's middle
        // centres each dot whatever its art's origin is.
        dot->setX((i - (iPages - 1) / 2.0) * DOT_SPACING - box.x - box.width / 2);
        dot->setY(-box.y - box.height / 2);
        iPageDots->addChild(dot);
    }
    iPageDots->setVisible(iPages > 1);
}

// The play button, the close button and the Back key all end here. With a callback its owner
// decides what happens to the window; without one the window only hides. No member is used after
// the callback, and the handlers call Close as their last step; keep it so, as the owner may drop
// the window there.
void OMoreGames::Close() {
    if (iRequestClose) {
        iRequestClose();
    } else {
        prVisible(false);
    }
}

void OMoreGames::StopFollowing() {
    for (auto& listener : iStageListeners) Forget(listener);
    iStageListeners.clear();
}

void OMoreGames::StopListeningForKeys() { Forget(iKeyListener); }

// The stage is held weakly, so one that is already gone is simply skipped. Clearing the entry
// makes a repeated call harmless.
void OMoreGames::Forget(StageListener& listener) {
    if (auto stage = listener.first.lock()) stage->removeEventListener(listener.second);
    listener = {};
}

// Everything that could still call back is stopped first, and only then are the parts it would use
// released; the base's Free comes last.
void OMoreGames::Free() {
    StopListeningForKeys();
    StopFollowing();
    if (iTween) iTween->stop();
    iTween.reset();
    iAppIconLoader.reset();
    iBannerLoader.reset();
    iIconLoaders.clear();
    // These may be null, as the art need not contain a play button or a banner place. Their
    // handlers hold a plain pointer to the window, so they are removed in case something else
    // keeps the parts alive.
    for (const auto& part : {iPlay, iClose, iBannerHolder}) {
        if (part) part->removeAllEventListeners();
    }
    if (iStrip) {
        iStrip->removeAllEventListeners();
        iStrip->removeChildren();
    }
    removeChildren();
    iPlay.reset();
    iClose.reset();
    iBannerHolder.reset();
    iStrip.reset();
    iStripMask.reset();
    iPageDots.reset();
    iPanel.reset();
    iBg.reset();
    games.clear();
    screenGame = nullptr;
    iGameName.clear();
    OWindow::Free();
}
