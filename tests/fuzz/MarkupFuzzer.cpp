/*
 * Feeds arbitrary text to the HTML and Arabic layout code of a text field and draws the result,
 * with no promise checked beyond that no error gets out.
 */
#include "content/text/TextPutter.h"
#include "fuzz/Fuzzing.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace tavelin {

void fuzz(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    const auto holder = make<Sprite>();
    const auto field = holder->addChild(make<TextField>());
    // Width and splitting come from the input's size alone, so an input repeats its finding: 20
    // bytes give 740 % 600 = 140.
    field->setWidth(double(input.size() * 37 % 600));
    QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);

    field->setHtmlText(text);
    field->setHtmlText(field->htmlText());
    TextPutter::onTextArea(*field, text,
                           {.arabic = true,
                            .convertSerevHTML = true,
                            .linksColor = 0x0000FF,
                            .generateLinksForURLs = true,
                            .splitIfToLong = input.size() % 5 == 0});
    Renderer::draw(*holder, picture);
    TextPutter::OnButton(*field, text, {.arabic = true, .splitTheExtraText = true});
}

} // namespace tavelin
